#!/usr/bin/python3
"""Writes an icon for every wearable item: generate_item_icons.py OUT_DIR."""

import sys
from pathlib import Path

from characters import catalogue, studio
from modelkit import write_png


def main(out_dir):
    for item in catalogue.ITEMS:
        write_png(Path(out_dir) / "pictures" / "items" / f"{item['key']}.png", studio.icon(item))


if __name__ == "__main__":
    main(*sys.argv[1:])
