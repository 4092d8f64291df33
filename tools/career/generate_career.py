#!/usr/bin/python3
"""Writes the career's levels and their rewards from the table below: generate_career.py [REPOSITORY].

The table is the one place to tune: `ai` is the computer's tuning level (1 to 50), `tackle` lets it win the ball by a
tackle, hazards cross the pitch from FIRST_HAZARDS on, and `target` is the goals that a shooting mode asks for, or the head start of the two head-start modes.
docs/balance.md says how the table was measured.
"""

import json
import sys
from pathlib import Path

WORLDS = [("FarWest", 0, 15), ("Mexico", 16, 32), ("China_new", 33, 52)]
# The coach warns of the hazards before the first level that has them; each world then has its own.
FIRST_HAZARDS = 15
SHOOTING = {"ShootOnly", "ShootWithGK", "AlternateShootOnly", "DistanceShoot"}

# The star that leads each world's opponents, then its club (a club's dspId).
STARS = {1: 13, 3: 5, 5: 10, 6: 4, 8: 15, 11: 14, 14: 2, 15: 16, 18: 7, 19: 13, 22: 10, 25: 12, 26: 1, 30: 20}

# The two stars beside the leader in each match of three against three; the first match has none, since the player
# has no club yet.
MATES = {7: (6, 9), 12: (17, 21), 18: (7, 24), 22: (23, 27), 26: (13, 29), 29: (26, 28), 34: (16, 20), 38: (12, 27),
         41: (22, 16), 44: (20, 28), 47: (12, 29), 50: (22, 25)}

# The ground and the ball of each world: dusty and slow, then firm, then slick and lively.
PHYSICS = {
    "FarWest": ({"dynamicFriction": 0.34, "staticFriction": 0.34, "bounciness": 0.25},
                {"dynamicFriction": 0.3, "staticFriction": 0.3, "bounciness": 0.55, "mass": 1, "drag": 0.55,
                 "angularDrag": 0.5}),
    "Mexico": ({"dynamicFriction": 0.3, "staticFriction": 0.3, "bounciness": 0.3},
               {"dynamicFriction": 0.3, "staticFriction": 0.3, "bounciness": 0.6, "mass": 1, "drag": 0.5,
                "angularDrag": 0.5}),
    "China_new": ({"dynamicFriction": 0.26, "staticFriction": 0.26, "bounciness": 0.32},
                  {"dynamicFriction": 0.28, "staticFriction": 0.28, "bounciness": 0.65, "mass": 1, "drag": 0.45,
                   "angularDrag": 0.5}),
}

# levelNo: (type, mode, ai level, star or -1, target, tackle, the coach speaks before it, and after a win)
L, M = "ONE_VS_ONE", "THREE_VS_THREE"
LEVELS = {
    0: (M, "Normal", 1, -1, 0, False, False, False),
    1: (L, "Normal", 1, -1, 0, False, False, False),
    2: (L, "Normal", 3, -1, 0, False, False, False),
    3: (L, "ShootOnly", 4, -1, 3, False, True, False),
    4: (L, "Normal", 22, 14, 0, True, True, False),
    5: (L, "PlayerDefense", 6, 3, 1, False, True, False),
    6: (L, "Normal", 7, 8, 0, False, False, False),
    7: (M, "Normal", 8, 14, 0, False, True, False),
    8: (L, "NoPowerup", 9, 1, 0, False, True, False),
    9: (L, "ShootWithGK", 10, -1, 3, False, True, False),
    10: (L, "Normal", 11, 3, 0, False, False, False),
    11: (L, "PlayerAttack", 12, 8, 1, False, True, False),
    12: (M, "Normal", 13, 14, 0, False, False, False),
    13: (L, "AlternateShootOnly", 14, -1, 2, False, True, False),
    14: (L, "Normal", 15, 1, 0, False, False, False),
    15: (L, "Normal", 17, 6, 0, False, True, True),
    16: (L, "Normal", 18, 26, 0, False, True, False),
    17: (L, "DistanceShoot", 19, -1, 2, False, True, False),
    18: (M, "Normal", 20, 18, 0, False, False, False),
    19: (L, "NormalShootOnly", 21, 19, 0, False, True, False),
    20: (L, "PlayerDefense", 22, 26, 1, False, False, False),
    21: (L, "Normal", 18, 18, 0, True, True, False),
    22: (M, "Normal", 23, 19, 0, False, False, False),
    23: (L, "ShootWithGK", 24, -1, 3, False, False, False),
    24: (L, "PlayerAttack", 24, 26, 1, False, False, False),
    25: (L, "NoPowerup", 25, 18, 0, False, False, False),
    26: (M, "PlayerDefense", 26, 19, 1, False, False, False),
    27: (L, "AlternateShootOnly", 27, -1, 2, False, False, False),
    28: (L, "Normal", 20, 26, 0, True, False, False),
    29: (M, "Normal", 28, 18, 0, False, False, False),
    30: (L, "NormalShootOnly", 29, 19, 0, False, False, False),
    31: (L, "DistanceShoot", 30, -1, 3, False, False, False),
    32: (L, "Normal", 22, 11, 0, True, True, True),
    33: (L, "Normal", 31, 25, 0, False, True, False),
    34: (M, "Normal", 32, 15, 0, False, False, False),
    35: (L, "ShootOnly", 33, -1, 4, False, False, False),
    36: (L, "PlayerAttack", 33, 30, 1, False, False, False),
    37: (L, "NormalShootOnly", 24, 22, 0, True, False, False),
    38: (M, "NoPowerup", 34, 25, 0, False, False, False),
    39: (L, "ShootWithGK", 35, -1, 3, False, False, False),
    40: (L, "PlayerDefense", 25, 15, 1, True, False, False),
    41: (M, "Normal", 36, 30, 0, False, True, False),
    42: (L, "AlternateShootOnly", 37, -1, 3, False, False, False),
    43: (L, "Normal", 26, 22, 0, True, False, False),
    44: (M, "PlayerAttack", 38, 25, 1, False, False, False),
    45: (L, "DistanceShoot", 39, -1, 4, False, False, False),
    46: (L, "NoPowerup", 27, 15, 0, True, False, False),
    47: (M, "Normal", 40, 30, 0, False, True, False),
    48: (L, "Normal", 36, 22, 0, True, False, False),
    49: (L, "PlayerAttack", 33, 25, 2, True, False, False),
    50: (M, "Normal", 48, 30, 0, True, False, False),
    51: (L, "NormalShootOnly", 36, 22, 0, True, False, False),
    52: (L, "Normal", 35, 5, 0, True, True, True),
}

# Lines of each of the coach's speeches, by level.
LINES = {3: 2, 4: 1, 5: 2, 7: 2, 8: 1, 9: 2, 11: 2, 13: 2, 15: 2, 16: 2, 17: 2, 19: 2, 21: 2, 32: 2, 33: 2, 41: 1, 47: 1,
         52: 2}
WIN_LINES = {15: 1, 32: 1, 52: 2}


def world_of(level_no):
    return next(name for name, first, last in WORLDS if first <= level_no <= last)


def narrative(narrative_id, key, lines):
    return {"narrativeId": narrative_id, "narrations": [
        {"CharacterImage": "portraits/coach_full", "legendName": "narrative.coach",
         "narativeText": [f"{key}.{line}" for line in range(1, lines + 1)]}]}


def level(level_no):
    kind, mode, ai, star, target, tackle, speaks, speaks_after = LEVELS[level_no]
    world = world_of(level_no)
    ai_data = f"ai/level_{ai}"
    main = {"id": star, "teamId": STARS.get(star, 4), "aiData": ai_data}
    record = {"levelNo": level_no, "sceneName": world, "levelType": kind, "levelMode": mode, "mainAI": main,
              "AI_Object": "characters/computer/opponent",
              "gamePlayRulesData": {"totalGameTime": 60 if mode in SHOOTING else 90, "name": f"career {level_no}"},
              "groundPhyData": PHYSICS[world][0], "ballPhyData": PHYSICS[world][1],
              "keepAutoCaptureBallFromOpponent": True, "playerTeamAssistedShootEnabled": True}
    if kind == M:
        mates = MATES.get(level_no, (-1, -1))
        record["aiTeamData"] = [{"id": mate, "teamId": main["teamId"], "aiData": ai_data} for mate in mates]
    if level_no >= 2:
        record["shouldUsePowerupsInLevel"] = True
        record["shouldSkipLevelWithAds"] = True
    if mode in SHOOTING:
        record["playerStartGoalCountForAttack"] = target
    elif mode == "PlayerDefense":
        record["playerStartGoalCountForAttack"] = target
        record["aiStartGoalCountForAttack"] = 0
    elif mode == "PlayerAttack":
        record["aiStartGoalCountForAttack"] = target
        record["playerStartGoalCountForAttack"] = 0
    if tackle:
        record["probabilityBallTackleAllowed"] = True
    if level_no < FIRST_HAZARDS:
        record["shouldUseMiniEventsInLevel"] = False
    if level_no >= 16 and kind == M:
        record["shouldAIPerformDecisionBasedPass"] = True
    # Narratives are shown once, while their id is above the last one seen, so the ids rise along the road.
    record["naratives"] = (narrative(100 + 2 * level_no, f"career.story.{level_no}", LINES[level_no]) if speaks
                           else {"narrativeId": -1})
    record["postGameWinNarratives"] = (
        narrative(101 + 2 * level_no, f"career.story.{level_no}.won", WIN_LINES[level_no]) if speaks_after
        else {"narrativeId": -1})
    record["postGameLostNarratives"] = {"narrativeId": -1}
    return record


def coins(level_no):
    """What a win pays: nothing for the first match, which is part of the welcome, then rising to the last world."""
    if level_no == 0:
        return 0
    return 10 * int((50 + 3.5 * level_no) // 10)


def details(level_no):
    mode = LEVELS[level_no][1]
    reward = [{"rewardType": 0, "rewardMinValue": coins(level_no), "rewardMaxValue": coins(level_no)}]
    if level_no in (15, 32, 52):  # The end of a world also pays a rare item.
        reward.append({"rewardType": 2, "rewardMinValue": 1, "rewardMaxValue": 1, "rarity": 1})
    if level_no == 0:  # A first item for the avatar in place of coins.
        reward = [{"rewardType": 2, "rewardMinValue": 3, "rewardMaxValue": 3, "rarity": 0}]
    return {"levelId": level_no, "levelInfo": [f"career.info.{mode}"], "reward": reward}


def dump(path, document):
    path.parent.mkdir(parents=True, exist_ok=True)
    text = json.dumps(document, indent=1, ensure_ascii=False)
    path.write_text(text + "\n", encoding="utf-8")


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
    assert sorted(LEVELS) == list(range(53))
    assert sorted(MATES) == [n for n in LEVELS if n and LEVELS[n][0] == M]
    assert all(LEVELS[n][3] not in mates for n, mates in MATES.items())
    dump(root / "content/remote/career/data/levels/career.json", {"levels": [level(n) for n in range(53)]})
    for name, first, last in WORLDS:
        dump(root / f"content/title_data/levels_data_v2/{name.lower()}.json",
             {"levelsData": [details(n) for n in range(first, last + 1)]})


if __name__ == "__main__":
    main()
