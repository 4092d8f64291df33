#!/usr/bin/python3
"""Writes the computer players' tuning and the stars' match templates: generate_computer_players.py OUT_DIR."""

import json
import sys
from pathlib import Path

import computer_players
from characters import catalogue

TOP_LEVEL = 50
KIT_OF_ROLE = {"opponent": "coral", "rival": "coral", "teammate": "sky"}


def at_level(value, level):
    if not isinstance(value, list):
        return value
    first, last = value
    return round(first + (last - first) * (level - 1) / (TOP_LEVEL - 1), 3)


def tuning(table, level):
    return {name: at_level(value, level) for name, value in table.items() if name != "note"} | {"aiLevel": level}


def star_template(star, role):
    model = f"characters/stars/{star['key']}_{KIT_OF_ROLE[role]}"
    return {"name": f"{star['name']} ({role})", "template": f"characters/computer/{role}", "with": {"model": model}}


def write(path, document):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(document, indent=2) + "\n")


def main(out_dir):
    out = Path(out_dir)
    tables = json.loads(Path(computer_players.__file__).with_name("tuning.json").read_text())
    for level in range(1, TOP_LEVEL + 1):
        write(out / "data" / "ai" / f"level_{level}.json", tuning(tables["opponent"], level))
    teammate = tables["opponent"] | tables["teammate"]
    write(out / "data" / "ai" / "teammate.json", tuning(teammate, teammate["aiLevel"]))
    for star in catalogue.STARS:
        for role in KIT_OF_ROLE:
            write(out / "templates" / "stars" / f"{star['key']}_{role}.json", star_template(star, role))


if __name__ == "__main__":
    main(*sys.argv[1:])
