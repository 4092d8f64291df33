"""The tables of items, stars and colours, and the designs that their rows describe."""

import json
from dataclasses import dataclass
from pathlib import Path

from . import hair, hats
from .legwear import Boots, Shorts, boots, shorts
from .shirts import Shirt, shirt
from .skeleton import bound

_CLUB_SHIRT_IDS = 500  # plus the club's id


@dataclass(frozen=True)
class Headwear:
    style: str
    color: str = ""  # of the hat, band or tie


def _headwear(design, detail):
    style = hair.STYLES.get(design.style) or hats.STYLES[design.style]
    return bound(hair.shaded(style(detail, design.color)), "Head")


_DESIGNS = {"Head": Headwear, "UpperBody": Shirt, "LowerBody": Shorts, "Shoes": Boots}
_MAKERS = {Headwear: _headwear, Shirt: shirt, Shorts: shorts, Boots: boots}


def part(design, detail):
    """The skinned mesh of a design for any slot."""
    return _MAKERS[type(design)](design, detail)


def _table(name):
    return json.loads((Path(__file__).parent / name).read_text(encoding="utf-8"))


def _club_shirt(club):
    design = {key: club[key] for key in ("pattern", "primary", "secondary", "trim")}
    if club["pattern"] == "plain":
        design["sleeves"] = club["secondary"]
    return {"id": _CLUB_SHIRT_IDS + club["id"], "key": f"UpperBody_Club_{club['code']}",
            "name": club["name"], "slot": "UpperBody", "rarity": "Normal", "starter": False,
            "design": design}


CLUBS = {club["id"]: club for club in _table("../clubs.json")}
ITEMS = _table("items.json") + [_club_shirt(club) for club in CLUBS.values()]
STARS = _table("stars.json")
COLORS = {row["key"]: row["color"] for row in _table("colors.json")}
DESIGNS = {item["key"]: _DESIGNS[item["slot"]](**item["design"]) for item in ITEMS}
# What each slot wears until, or unless, an item is chosen.
DEFAULTS = {"Head": DESIGNS["Head_Crop"], "UpperBody": DESIGNS["UpperBody_Sky"],
            "LowerBody": DESIGNS["LowerBody_White"], "Shoes": DESIGNS["Shoes_Yellow"]}


def club_shirt(club_id):
    return Shirt(**_club_shirt(CLUBS[club_id])["design"])
