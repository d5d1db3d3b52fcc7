#!/usr/bin/env python3
"""Timed headless runs from process start to the home screen, and the peak memory of each run.

    bench/start_to_home.py [KELVARO] [--runs N]

KELVARO defaults to build/release/kelvaro. Each run starts the game on a fresh store folder and
watches its log: "home registered" is the moment the home screen's mediator registers (its first
frame is drawn at the end of that frame), "exit" the moment the process has quit. The intro holds
its logo for a fixed time of game time; the second variant taps its skip control at once.
"""
import argparse
import os
import statistics

from headless_run import timed_run

HOME_LINE = "[HomeMediator::OnRegister]"


def one_run(game, script, size):
    seen, code, end, peak = timed_run(game, script, size, [HOME_LINE])
    home = seen[HOME_LINE]
    if code != 0 or home is None:
        raise SystemExit(f"{script}: the game ended with {code} before the home screen")
    return home, end, peak


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser()
    parser.add_argument("game", nargs="?", default=os.path.join(root, "build", "release", "kelvaro"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--size", default="1280x720")
    args = parser.parse_args()
    args.game = os.path.abspath(args.game)
    os.chdir(root)
    for name, script in (("through the intro", "bench/scripts/to-home.txt"),
                         ("intro skipped", "bench/scripts/to-home-skip.txt")):
        results = [one_run(args.game, script, args.size) for _ in range(args.runs)]
        homes = [r[0] for r in results]
        ends = [r[1] for r in results]
        peak = max(r[2] for r in results)
        print(f"{name:18s}  home registered: median {statistics.median(homes):7.1f} ms "
              f"(min {min(homes):7.1f})   exit: median {statistics.median(ends):7.1f} ms   peak RSS {peak:6.1f} MB")


if __name__ == "__main__":
    main()
