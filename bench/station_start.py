#!/usr/bin/env python3
"""Timed headless runs from process start to the station's first frame, and the peak memory in the station.

    bench/station_start.py [KELVARO] [--runs N] [--size WxH]

KELVARO defaults to build/release/kelvaro. Each run starts the game on a fresh store folder, skips
the intro, presses the home screen's start button and watches the log: "station registered" is the
moment the station's house mediator registers (its first frame is drawn at the end of that frame);
the time from the moment the transition's cover is up (the station starts loading) is the
station's own load. The rest is the intro skip, the home screen and the cover's motion, frames of
game time that headless runs draw as fast as they can.
A second kind of run stays in the station for a while (rooms zoomed into, cars flipped through) and
reports the peak resident memory of the whole process.
"""
import argparse
import os
import statistics

from headless_run import timed_run

STATION_LINE = "[HouseMediator::OnRegister]"
# The transition's cover is up and the station starts loading behind it.
LOAD_LINE = "[UITransitionMediator::ExecuteContinueAction] Continue"


def one_run(game, script, size):
    seen, code, _, peak = timed_run(game, script, size, [LOAD_LINE, STATION_LINE])
    station, load = seen[STATION_LINE], seen[LOAD_LINE]
    if code != 0 or station is None:
        raise SystemExit(f"{script}: the game ended with {code} before the station")
    loading = station - load if load is not None and load < station else float("nan")
    return station, peak, loading


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser()
    parser.add_argument("game", nargs="?", default=os.path.join(root, "build", "release", "kelvaro"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--size", default="1280x720")
    args = parser.parse_args()
    args.game = os.path.abspath(args.game)
    os.chdir(root)
    runs = [one_run(args.game, "bench/scripts/to-station.txt", args.size) for _ in range(args.runs)]
    starts = [r[0] for r in runs]
    loads = [r[2] for r in runs]
    print(f"start to the station's first frame: median {statistics.median(starts):7.1f} ms (min {min(starts):7.1f})"
          f"   of it, cover up to the station registered: median {statistics.median(loads):6.1f} ms")
    stays = [one_run(args.game, "bench/scripts/in-station.txt", args.size) for _ in range(2)]
    print(f"a while in the station at {args.size}: peak RSS {max(r[1] for r in stays):6.1f} MB")


if __name__ == "__main__":
    main()
