#!/usr/bin/python3
"""Writes the music and the effects to OUT_DIR/sounds/. Fails if a level, a peak or a seam is out of bounds."""

import argparse
import subprocess
import sys
import wave
from pathlib import Path

import numpy as np

from sounds import effects, mastering, scores, sequencer
from sounds.synth import RATE

_FULL_SCALE = 32767


def _pcm(samples):
    return np.round(samples * _FULL_SCALE).astype("<i2").tobytes()


def _write_wav(path, samples):
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(_pcm(samples))


def _write_ogg(path, samples):
    # A fixed stream serial number makes the file the same on every run.
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", "--quality=4", "--serial=1",
                    f"--output={path}", "-"], input=_pcm(samples), check=True)


def _read_ogg(path):
    decoded = subprocess.run(["oggdec", "--quiet", "--raw", "--output=-", path], capture_output=True, check=True)
    return np.frombuffer(decoded.stdout, "<i2").reshape(-1, 2) / _FULL_SCALE


def _generate(folder):
    """Writes each sound and yields its measurements."""
    for name, signal in effects.render_all().items():
        samples = mastering.levelled(signal, mastering.EFFECT_LEVEL)
        _write_wav(folder / f"{name}.wav", samples)
        yield mastering.check_effect(name, samples)
    for name, song in scores.SONGS.items():
        path = folder / f"{name}.ogg"
        _write_ogg(path, mastering.levelled(sequencer.render(song), mastering.MUSIC_LEVEL))
        yield mastering.check_loop(name, _read_ogg(path))  # as decoded, since the codec can add a seam


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out_dir", type=Path)
    parser.add_argument("--report", action="store_true", help="print each sound's measurements")
    arguments = parser.parse_args()
    folder = arguments.out_dir / "sounds"
    folder.mkdir(parents=True, exist_ok=True)
    try:
        for line in _generate(folder):
            if arguments.report:
                print(line)
    except mastering.SoundError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
