"""Renders the music and the effects of content/audio, masters them and writes data/sounds."""

import subprocess
import sys
import tempfile
import zlib
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np
from scipy import ndimage
from scipy.io import wavfile

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "content"))

from audio import catalogue, loudness, studio
from audio.synth import RATE, filtered, fold, gain, samples

SOUNDS = ROOT / "data" / "sounds"
MUSIC_KILOBITS = 144
EFFECT_KILOBITS = 128
CEILING = gain(-1.5)  # Leaves room for the overshoot of MP3.
LIMITER_SECONDS = 0.004
LIMITER_PASSES = 6


def random_source(name):
    """Each sound has its own, so that changing one leaves the others as they were."""
    return np.random.default_rng(zlib.crc32(name.encode()))


def envelope(sound):
    return np.abs(sound).reshape(len(sound), -1).max(axis=1)


def scaled(sound, gains):
    return (sound.T * gains).T


def trimmed(sound):
    """Cuts the silence from both ends, without leaving a click at either."""
    level = envelope(sound) / np.abs(sound).max()
    sound = sound[np.flatnonzero(level > gain(-45))[0] : np.flatnonzero(level > gain(-48))[-1]]
    position = np.arange(len(sound))
    return scaled(sound, np.minimum(1, np.minimum(position / samples(0.0005), position[::-1] / samples(0.02))))


def limited(sound):
    """Ducks smoothly round each peak that would pass the ceiling."""
    allowed = CEILING / np.maximum(envelope(sound), CEILING)
    width = samples(LIMITER_SECONDS)
    return scaled(sound, ndimage.uniform_filter1d(ndimage.minimum_filter1d(allowed, 2 * width), width))


def encode(name, sound, kilobits):
    # LAME's header records the encoder's delay and padding, which the mixer's decoder then skips:
    # effects start on time and loops have no gap.
    with tempfile.NamedTemporaryFile(suffix=".wav") as master:
        wavfile.write(master.name, RATE, np.round(sound * 32767).astype(np.int16))
        options = f"--quiet -b {kilobits} -q 2 --noreplaygain"
        subprocess.run(["lame", *options.split(), master.name, SOUNDS / f"{name}.mp3"], check=True)


def build_music(name):
    tune = catalogue.MUSIC[name]
    loop = fold(studio.record(random_source(name), tune), tune.seconds)
    encode(name, limited(loudness.brought_to(loop, catalogue.MUSIC_LUFS, loudness.sustained)), MUSIC_KILOBITS)


def build_effect(name):
    effect = catalogue.EFFECTS[name]
    sound = effect.recipe(random_source(name))
    if not effect.loops:
        sound = trimmed(filtered(sound, "highpass", 50))
    file_lufs = effect.heard_lufs - 20 * np.log10(effect.volume)
    for _ in range(LIMITER_PASSES):  # Limiting costs loudness, which the next pass makes up.
        sound = limited(loudness.brought_to(sound, file_lufs, loudness.loudest_moment))
    encode(name, sound, EFFECT_KILOBITS)


def main():
    SOUNDS.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor() as pool:
        jobs = [pool.submit(build_music, name) for name in catalogue.MUSIC]
        jobs += [pool.submit(build_effect, name) for name in catalogue.EFFECTS]
        for job in jobs:
            job.result()
    print(f"Built {len(catalogue.MUSIC)} tunes and {len(catalogue.EFFECTS)} effects")


if __name__ == "__main__":
    main()
