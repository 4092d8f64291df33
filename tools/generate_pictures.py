#!/usr/bin/python3
"""Writes the generated pictures as OUT_DIR/pictures/<key>.svg."""

import argparse
from pathlib import Path

from pictures import backdrops, brand, cards, chests, crests, currency, divisions, help_slides, seasons, star_cards

FAMILIES = (backdrops, brand, cards, chests, crests, currency, divisions, help_slides, seasons, star_cards)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out_dir", type=Path)
    root = parser.parse_args().out_dir / "pictures"
    for family in FAMILIES:
        for key, text in family.pictures():
            file = root / f"{key}.svg"
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
