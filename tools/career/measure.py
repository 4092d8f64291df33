#!/usr/bin/python3
"""Plays career levels with the driver's autoplay and prints the win rates as a Markdown table.

    tools/career/measure.py [--levels 0-52] [--seeds 6] [--jobs 3] [--driver build/dev/bin/strivix-drive]

Each match is one run of the driver from a returning player's save that stands at that level, wearing the starter
outfit upgraded as far as the coins of the levels before it allow (see OUTFIT_LEVEL). Run it from the repository.
"""

import argparse
import json
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
STARTERS = (101, 201, 301, 401)
# The level of the four starter items by the career level, and what those upgrades cost in coins in all.
OUTFIT_LEVEL = [(0, 1), (10, 3), (25, 4), (40, 5), (48, 6)]
UPGRADE_COINS = {1: 0, 3: 150, 4: 350, 5: 750, 6: 1450}
START_COINS = 175

SCRIPT = """until Dashboard
play-level {level}
wait 2
tap-if "Skip"
wait 0.5
tap-if NextLine
wait 0.5
tap-if NextLine
until-true match /playing == true 60
autoplay on
until-true match /over == true 600
match
"""


def outfit_level(level_no):
    return max(item for first, item in OUTFIT_LEVEL if level_no >= first)


def coins_before(level_no):
    """The coins that a player has earned by the start of that level, starting coins included."""
    total = START_COINS
    for path in sorted((ROOT / "content/title_data/levels_data_v2").glob("*.json")):
        for details in json.loads(path.read_text())["levelsData"]:
            if details["levelId"] < level_no:
                total += sum(r["rewardMinValue"] for r in details["reward"] if r["rewardType"] == 0)
    return total


def levels():
    return {level["levelNo"]: level for level in
            json.loads((ROOT / "content/remote/career/data/levels/career.json").read_text())["levels"]}


def won(level, score):
    if level.get("levelMode") in ("ShootOnly", "ShootWithGK", "AlternateShootOnly", "DistanceShoot"):
        return score[0] >= level["playerStartGoalCountForAttack"]
    return score[0] > score[1]


def play(driver, level, seed, folder):
    save = Path(folder) / f"save_{level['levelNo']}_{seed}.json"
    item = outfit_level(level["levelNo"])
    save.write_text(json.dumps({"gameData": {
        "currentLevel": level["levelNo"], "ftueIndex": 100000,
        "playerAvatarInventoryHolders": [
            {"id": i, "playerAvatarInventoryDetails": {"iD": i, "currentLevel": item, "collectedCount": 0}}
            for i in STARTERS]}}))
    run = subprocess.run([driver, "--seed", str(seed), "--save", str(save), "-"], cwd=ROOT, capture_output=True,
                         text=True, input=SCRIPT.format(level=level["levelNo"]), timeout=900)
    last = json.loads(run.stdout.strip().splitlines()[-1]) if run.stdout.strip() else {}
    if not last.get("over"):
        return level["levelNo"], seed, None
    return level["levelNo"], seed, (won(level, last["score"]), last["score"])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--levels", default="0-52")
    parser.add_argument("--seeds", type=int, default=6)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--driver", default=str(ROOT / "build/dev/bin/strivix-drive"))
    args = parser.parse_args()
    first, _, last = args.levels.partition("-")
    wanted = range(int(first), int(last or first) + 1)
    career = levels()
    results = {}
    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(args.jobs) as pool:
        jobs = [pool.submit(play, args.driver, career[n], seed, folder) for n in wanted
                for seed in range(1, args.seeds + 1)]
        for job in jobs:
            level_no, seed, outcome = job.result()
            results.setdefault(level_no, []).append(outcome)
    print("| Level | World | Type | Mode | Computer | Outfit | Coins by then | Won | Scores |")
    print("|---|---|---|---|---|---|---|---|---|")
    failed = False
    for n in wanted:
        level = career[n]
        outcomes = results[n]
        wins = sum(1 for o in outcomes if o and o[0])
        failed |= wins == 0 or None in outcomes
        scores = " ".join("?" if o is None else f"{o[1][0]}-{o[1][1]}" for o in outcomes)
        mode = level.get("levelMode", "Normal") + (" + tackles" if level.get("probabilityBallTackleAllowed") else "")
        kind = "1v1" if level["levelType"] == "ONE_VS_ONE" else "3v3"
        ai = level["mainAI"]["aiData"].removeprefix("ai/level_")
        item = outfit_level(n)
        print(f"| {n} | {level['sceneName']} | {kind} | {mode} | {ai} | {item} ({UPGRADE_COINS[item] * 4}) | "
              f"{coins_before(n)} | {wins}/{len(outcomes)} | {scores} |")
    rate = lambda ns: sum(1 for n in ns for o in results[n] if o and o[0]) / sum(len(results[n]) for n in ns)
    if len(wanted) >= 10:
        print(f"\nFirst five: {rate(list(wanted)[:5]):.0%}; last five: {rate(list(wanted)[-5:]):.0%}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
