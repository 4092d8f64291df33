#!/usr/bin/python3
"""Writes the busts of the stars, the coach and the goalkeeper: generate_portraits.py OUT_DIR."""

import sys
from pathlib import Path

from characters import cast, catalogue, studio
from modelkit import write_png

COACH_SIZE = (512, 512)  # he fills a corner of the screen when he speaks


def main(out_dir):
    folder = Path(out_dir) / "pictures" / "portraits"
    for star in catalogue.STARS:
        write_png(folder / f"{star['key']}.png", studio.bust(cast.star_in_club_kit(star)))
    write_png(folder / "goalkeeper.png", studio.bust(cast.GOALKEEPER))
    write_png(folder / "avatar.png", studio.bust(cast.Look()))
    write_png(folder / "coach.png", studio.bust(cast.COACH, COACH_SIZE))


if __name__ == "__main__":
    main(*sys.argv[1:])
