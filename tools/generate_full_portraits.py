#!/usr/bin/python3
"""Writes the full-length pictures of the stars and the coach: generate_full_portraits.py OUT_DIR."""

import sys
from pathlib import Path

from characters import cast, catalogue, studio
from modelkit import write_png

COACH_SIZE = (576, 864)
COACH_POSE = studio.FULL_POSES[1]


def main(out_dir):
    folder = Path(out_dir) / "pictures" / "portraits"
    for star in catalogue.STARS:
        pose = studio.FULL_POSES[star["id"] % len(studio.FULL_POSES)]
        write_png(folder / f"{star['key']}_full.png", studio.full_length(cast.star_in_club_kit(star), pose))
    write_png(folder / "coach_full.png", studio.full_length(cast.COACH, COACH_POSE, COACH_SIZE))


if __name__ == "__main__":
    main(*sys.argv[1:])
