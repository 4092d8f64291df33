"""Writes a template for each part that the avatar can wear: generate_avatar_parts.py OUT_DIR."""

import json
import sys
from pathlib import Path

from characters import catalogue

SLOTS = ("Head", "UpperBody", "LowerBody", "Shoes")


def main(out_dir):
    folder = Path(out_dir) / "templates" / "parts"
    folder.mkdir(parents=True, exist_ok=True)
    for key in [item["key"] for item in catalogue.ITEMS] + [f"Default_{slot}" for slot in SLOTS]:
        template = {"name": key, "Model": {"model": f"characters/parts/{key}"}}
        (folder / f"{key}.json").write_text(json.dumps(template, indent=2) + "\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
