"""The notation that the tunes are written in, and its reading into timed notes.

A line is bars between `|`. The steps of a bar share its length equally, so a bar of eight steps is
quavers and one of four is crotchets. A line that is shorter than its section repeats. A step is:

    C5  F#4  Bb3    a note; C4 is middle C
    1 3 5 8 10      that degree of the current chord; `v5` is the fifth below the root
    x               the whole current chord, closely voiced
    <               the semitone below the next bar's root, for walking basses
    kick  snare     a drum of DRUMS
    -               holds the step before
    .               a rest

`+` sounds several at once, `,` divides a step, and a closing `!` or `?` plays it louder or softer.
"""

import re
from dataclasses import dataclass, replace

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORD_SHAPES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "dim": (0, 3, 6, 9),
}
DRUMS = {
    "kick": 36, "stick": 37, "snare": 38, "slap": 39, "hat": 42, "lotom": 43,
    "pedal": 44, "midtom": 45, "open": 46, "hitom": 48, "crash": 49, "ride": 51, "tamb": 54,
    "splash": 55, "bongo": 60, "lobongo": 61, "mute": 62, "conga": 63, "tumba": 64, "timbale": 65,
    "lotimbale": 66, "shake": 70, "clave": 75, "block": 76, "loblock": 77, "triangle": 81,
}
VELOCITIES = {"!": 108, "": 90, "?": 66}


@dataclass(frozen=True)
class Instrument:
    """A General MIDI program (counted from 0) or drum kit, and its place in the mix."""

    program: int
    level_db: float  # Its loudness while it plays, against the other instruments.
    pan: float = 0.0  # From -1, left, to 1, right.
    lowest: str = "G3"  # Chords and their degrees are voiced upwards from this note.
    gate: float = 0.9  # The part of its written length for which a note is held.
    strum_seconds: float = 0.0
    reverb: float = 0.2
    is_kit: bool = False


@dataclass(frozen=True)
class Note:
    start: float  # In beats, as is the length.
    length: float
    pitches: tuple[int, ...]
    velocity: int


class Section:
    """A run of bars: its chords, and a line (or a tuple of lines) for each instrument that plays."""

    def __init__(self, chords, **lines):
        self.chords = split_bars(chords)
        self.lines = {name: line if isinstance(line, tuple) else (line,) for name, line in lines.items()}


@dataclass(frozen=True)
class Tune:
    beats_per_minute: float
    beats_per_bar: int
    band: dict[str, Instrument]
    form: list[Section]
    swing: float = 0.5  # Where in the beat its second half begins.

    @property
    def chords(self):
        return [bar for section in self.form for bar in section.chords]

    @property
    def seconds(self):
        return self.seconds_at(len(self.chords) * self.beats_per_bar)

    def seconds_at(self, beat):
        whole, part = divmod(beat, 1)
        swung = 2 * part * self.swing if part < 0.5 else 1 - 2 * (1 - part) * (1 - self.swing)
        return (whole + swung) * 60 / self.beats_per_minute

    def notes(self, name):
        """Everything that the named instrument plays."""
        notes, first_bar = [], 0
        for section in self.form:
            for line in section.lines.get(name, ()):
                bars = split_bars(line)
                repeats, left_over = divmod(len(section.chords), len(bars))
                if left_over:
                    raise ValueError(f"{len(bars)} bars do not fill a section of {len(section.chords)}: {line}")
                notes += self._read(bars * repeats, first_bar, self.band[name])
            first_bar += len(section.chords)
        return notes

    def _read(self, bars, first_bar, instrument):
        chords, notes = self.chords, []
        for bar, steps in enumerate(bars, first_bar):
            next_chord = chords[(bar + 1) % len(chords)][0]
            for offset, share, step in _divide_bar(steps):
                length = share * self.beats_per_bar
                if step == "-":
                    notes[-1] = replace(notes[-1], length=notes[-1].length + length)
                elif step != ".":
                    symbols, accent = re.fullmatch(r"(.+?)([!?]?)", step).groups()
                    chord = chords[bar][int(offset * len(chords[bar]))]
                    pitches = [p for s in symbols.split("+") for p in _pitches(s, chord, next_chord, instrument)]
                    notes.append(Note((bar + offset) * self.beats_per_bar, length, tuple(pitches), VELOCITIES[accent]))
        return notes


def with_fill(groove, fill, bars=8):
    """A line that repeats a groove and ends on a one-bar fill."""
    return " | ".join((groove.split("|") * bars)[: bars - 1] + [fill])


def on_first_beat(step, bars=8):
    """A line that marks the start of a section, as a cymbal does."""
    return step + " | ." * (bars - 1)


def split_bars(line):
    return [bar.split() for bar in line.split("|")]


def midi_pitch(note):
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    return 12 * (int(octave) + 1) + SEMITONES[letter] + ACCIDENTALS[accidental]


def _divide_bar(steps):
    """Yields each step with its start and length as parts of the bar."""
    for index, group in enumerate(steps):
        parts = group.split(",")
        for part, step in enumerate(parts):
            yield (index + part / len(parts)) / len(steps), 1 / len(parts) / len(steps), step


def _root_and_shape(chord, lowest):
    letter, accidental, shape = re.fullmatch(r"([A-G])([#b]?)(.*)", chord).groups()
    return lowest + (SEMITONES[letter] + ACCIDENTALS[accidental] - lowest) % 12, CHORD_SHAPES[shape]


def _pitches(symbol, chord, next_chord, instrument):
    if instrument.is_kit:
        return [DRUMS[symbol]]
    if symbol[0] in SEMITONES:
        return [midi_pitch(symbol)]
    lowest = midi_pitch(instrument.lowest)
    if symbol == "<":
        return [_root_and_shape(next_chord, lowest)[0] - 1]
    root, shape = _root_and_shape(chord, lowest)
    if symbol == "x":
        return sorted(lowest + (root + interval - lowest) % 12 for interval in shape)
    degrees = {"v5": shape[2] - 12, "1": 0, "3": shape[1], "5": shape[2], "8": 12, "10": shape[1] + 12}
    return [root + degrees[symbol]]
