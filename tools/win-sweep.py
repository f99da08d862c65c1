#!/usr/bin/env python3
"""Plays the battle headless over a range of seeds, standing still and circling
(Resources/demo/circles-battle.txt), and prints how many of those battles were won: the two
numbers to look at when the battle's data (Resources/Data/Chapter.json, UnitData.json) is tuned.

    python3 tools/win-sweep.py [--app build/release/app/shardline] [--seeds 0-19] [--jobs 5]

A battle is won when its last status line shows the clock at 5 : 0 with the character alive.
"""
import argparse
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCRIPTS = [("standing still", None), ("circling", os.path.join(ROOT, "Resources", "demo", "circles-battle.txt"))]
WON = re.compile(r'^status t=\d+ clock="5 : 0" .* over=1 .* hp=([0-9]+)/')


def seed_range(text):
    first, _, last = text.partition("-")
    return range(int(first), int(last or first) + 1)


def battle(app, seed, script):
    """The last status line of one battle, and whether it was won."""
    command = [app, "--headless", "--seconds", "301", "--seed", str(seed), "--scene", "2 Demo"]
    if script:
        command += ["--input", script]
    run = subprocess.run(command, capture_output=True, text=True, check=False)
    if run.returncode != 0:
        sys.exit("%s failed with exit code %d: %s" % (" ".join(command), run.returncode, run.stderr[-400:]))
    lines = run.stdout.splitlines()
    last = lines[-1] if lines else ""
    won = WON.match(last)
    return last, bool(won) and int(won.group(1)) > 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--app", default=os.path.join(ROOT, "build", "release", "app", "shardline"))
    parser.add_argument("--seeds", default="0-19", type=seed_range, help="first-last, e.g. 0-19")
    parser.add_argument("--jobs", default=5, type=int)
    parser.add_argument("--verbose", action="store_true", help="print each battle's last line")
    args = parser.parse_args()
    if not os.access(args.app, os.X_OK):
        sys.exit("no game at %s: build it with 'make app'" % args.app)
    seeds = list(args.seeds)
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        runs = {(name, seed): pool.submit(battle, args.app, seed, script)
                for name, script in SCRIPTS for seed in seeds}
        for name, _ in SCRIPTS:
            wins = 0
            for seed in seeds:
                last, won = runs[(name, seed)].result()
                wins += won
                if args.verbose:
                    print("  %s seed %d: %s" % (name, seed, last))
            print("%s: %d of %d won" % (name, wins, len(seeds)))


if __name__ == "__main__":
    main()
