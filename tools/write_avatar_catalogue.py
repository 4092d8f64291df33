"""Rewrites the title data of the avatar's items from the tables below (docs/balance/avatar.md). Run it by hand."""

import json
from pathlib import Path

from characters import catalogue

FOLDER = Path(__file__).parent.parent / "content" / "title_data" / "avatarCustomization_data_v3"
SLOTS = ("Head", "UpperBody", "LowerBody", "Shoes")
RARITIES = ("Normal", "Rare", "Epic", "Legendary")
SPEED, DASH, SHOOT = range(3)
MAX_LEVEL = 6

# By rarity; the lists are by level, for the step to the next one.
STICKERS = ([3, 2, 4, 8, 14, 22], [3, 2, 4, 6, 10, 16], [3, 2, 3, 5, 8, 12], [2, 1, 2, 3, 5, 8])
COINS = ([0, 50, 100, 200, 400, 700], [0, 80, 160, 300, 600, 1000], [0, 120, 250, 500, 900, 1500],
         [0, 200, 400, 800, 1400, 2200])
COINS_PER_SPARE_STICKER = (5, 10, 25, 60)
MAIN_STAT = ((2, 12), (4, 18), (7, 24), (12, 32))  # Percentage points at level 1 and at the last.
STAT_SHARES = ((1,), (1, 0.4), (1, 0.5, 0.25), (1, 0.5625, 0.375))  # Of the main stat.
MAIN_STAT_OF_SLOT = {"UpperBody": SHOOT, "LowerBody": DASH, "Shoes": SPEED}  # Heads take turns.


def stats(item, rarity, level):
    first, last = MAIN_STAT[rarity]
    points = first + (last - first) * (max(level, 1) - 1) / (MAX_LEVEL - 1)
    main = MAIN_STAT_OF_SLOT.get(item["slot"], item["id"] % 3)
    turn = 1 + item["id"] % 2
    return [{"performanceImpact": (main + rank * turn) % 3, "amount": round(points * share, 1)}
            for rank, share in enumerate(STAT_SHARES[rarity])]


def level_entry(item, rarity, level):
    return {"levelNo": level, "UnlockRequirementAmount": (STICKERS[rarity] + [0])[level],
            "UpgradeAmount": (COINS[rarity] + [0])[level], "PowerStats": stats(item, rarity, level)}


def item_text(item):
    key, rarity = item["key"], RARITIES.index(item["rarity"])
    fields = {"ID": item["id"], "isVisible": "_Club_" not in key, "localizationNameKey": f"item.{key}",
              "ItemCategory": SLOTS.index(item["slot"]), "subCategory": rarity, "IsStarterItem": item["starter"]}
    assets = {"ItemAssetKey": f"parts/{key}", "IconAssetKey": f"items/{key}", "exchangeCategory": 0,
              "costOfSticker": COINS_PER_SPARE_STICKER[rarity]}
    levels = ",\n    ".join(json.dumps(level_entry(item, rarity, level)) for level in range(MAX_LEVEL + 1))
    return f'  {json.dumps(fields)[:-1]},\n   {json.dumps(assets)[1:-1]}, "Levels": [\n    {levels}]}}'


def main():
    for index, slot in enumerate(SLOTS):
        items = ",\n".join(item_text(item) for item in catalogue.ITEMS if item["slot"] == slot)
        (FOLDER / f"{index}_{slot}.json").write_text(f"[\n{items}\n]\n")


if __name__ == "__main__":
    main()
