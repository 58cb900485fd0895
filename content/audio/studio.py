"""Plays a tune on the sound font, one instrument at a time, and mixes the takes."""

import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy import signal

from audio import loudness
from audio.synth import RATE, filtered, room, samples

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
TICKS_PER_SECOND = 2000  # MIDI's default tempo is two quarter notes a second.
KIT_CHANNEL = 9
NOTE_OFF, NOTE_ON, PROGRAM_CHANGE = 0x80, 0x90, 0xC0
RING_OUT_SECONDS = 3
ROOM_SECONDS = 1.3
VELOCITY_SPREAD = 5
# The programs that are slow to speak play this many seconds early, or they would drag behind the drums.
HEAD_STARTS = {45: 0.04, 57: 0.02, 58: 0.035, 71: 0.02, 73: 0.025, 110: 0.02}


def record(rng, tune):
    """The tune in stereo, followed by what rings on after its last bar."""
    if not SOUND_FONT.exists():  # FluidSynth would quietly fall back on another.
        raise FileNotFoundError(SOUND_FONT)
    dry = np.zeros((samples(tune.seconds + RING_OUT_SECONDS), 2))
    send = np.zeros(len(dry))
    for name, instrument in tune.band.items():
        take = _synthesise(_midi_file(_events(rng, tune, name)))[: len(dry)].mean(axis=1)
        take = loudness.brought_to(filtered(take, "highpass", 45), instrument.level_db, loudness.sustained)
        angle = (instrument.pan + 1) * np.pi / 4
        dry[: len(take)] += np.outer(take, (np.cos(angle), np.sin(angle)))
        send[: len(take)] += instrument.reverb * take
    return dry + np.column_stack([signal.oaconvolve(send, room(rng, ROOM_SECONDS))[: len(dry)] for _ in range(2)])


def _events(rng, tune, name):
    """One instrument's MIDI messages, each with its time in seconds."""
    instrument = tune.band[name]
    channel = KIT_CHANNEL if instrument.is_kit else 0
    head_start = 0 if instrument.is_kit else HEAD_STARTS.get(instrument.program, 0)
    notes = []
    for note in tune.notes(name):
        start, end = (max(0, tune.seconds_at(beat) - head_start) for beat in (note.start, note.start + note.length))
        for string, pitch in enumerate(note.pitches):
            velocity = note.velocity + int(rng.integers(-VELOCITY_SPREAD, VELOCITY_SPREAD + 1))
            notes.append((start + string * instrument.strum_seconds, (NOTE_ON | channel, pitch, velocity)))
            if not instrument.is_kit:
                notes.append((start + (end - start) * instrument.gate, (NOTE_OFF | channel, pitch, 0)))
    last = (tune.seconds + RING_OUT_SECONDS, (NOTE_OFF | channel, 0, 0))
    return [(0, (PROGRAM_CHANGE | channel, instrument.program)), *sorted(notes), last]


def _midi_file(events):
    track, now = bytearray(), 0
    for seconds, message in events:
        tick = round(seconds * TICKS_PER_SECOND)
        track += _variable_length(tick - now) + bytes(message)
        now = tick
    track += b"\x00\xff\x2f\x00"  # End of track.
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_SECOND // 2, b"MTrk", len(track)) + track


def _variable_length(number):
    encoded = [number & 0x7F]
    while number := number >> 7:
        encoded.insert(0, number & 0x7F | 0x80)
    return bytes(encoded)


def _synthesise(midi):
    with tempfile.TemporaryDirectory() as folder:
        score, take = Path(folder, "score.mid"), Path(folder, "take.raw")
        score.write_bytes(midi)
        options = f"-n -i -q -R 0 -C 0 -r {RATE} -T raw -O float -E little -o synth.dynamic-sample-loading=1"
        subprocess.run(["fluidsynth", *options.split(), "-F", take, SOUND_FONT, score], check=True)
        return np.fromfile(take, "<f4").reshape(-1, 2).astype(float)
