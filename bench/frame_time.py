#!/usr/bin/env python3
"""The cost of one headless frame of a scene at rest, for one or more builds side by side.

    bench/frame_time.py BUILD [BUILD ...] [--runs N]

For each build folder (holding `kelvaro` and `kelvaro_viewer`) and each scene below, the game runs
headless twice on a fresh store: for a short and for a long number of frames. The difference of the
two runs' CPU time (user + system), divided by the difference in frames, is one frame's cost with
the start and the loading taken out. The home screen is reached as a player reaches it, through the
intro, and then left alone. Reported: the median over the runs, in milliseconds.
"""
import argparse
import os
import statistics
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

SHORT, LONG = 240, 840

# name: (binary, arguments)
SCENES = {
    "home 1280x720": ("kelvaro", ["--size", "1280x720", "--script", os.path.join(HERE, "scripts", "at-home.txt")]),
    "demo 1280x720": ("kelvaro_viewer", ["--size", "1280x720", "--scene", "Demo"]),
    "animation sheet 1920x1080": ("kelvaro_viewer", ["--size", "1920x1080", "--scene", "AnimationSheet"]),
}


def cpu_seconds(binary, args, frames):
    with tempfile.TemporaryDirectory(prefix="kelvaro-bench-") as store:
        process = subprocess.Popen([binary, "--headless", "--seed", "1", "--frames", str(frames), "--data-dir", store,
                                    *args], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   env=dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy"))
        _, status, usage = os.wait4(process.pid, 0)
        if os.waitstatus_to_exitcode(status) != 0:
            raise SystemExit(f"{binary} {' '.join(args)} ended with {os.waitstatus_to_exitcode(status)}")
        return usage.ru_utime + usage.ru_stime


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("builds", nargs="+")
    parser.add_argument("--runs", type=int, default=3)
    options = parser.parse_args()
    for name, (binary, args) in SCENES.items():
        line = f"{name:28s}"
        for build in options.builds:
            path = os.path.join(os.path.abspath(build), binary)
            costs = []
            for _ in range(options.runs):
                short = cpu_seconds(path, args, SHORT)
                long = cpu_seconds(path, args, LONG)
                costs.append((long - short) * 1000.0 / (LONG - SHORT))
            line += f"  {statistics.median(costs):7.2f} ms"
        print(line, flush=True)


if __name__ == "__main__":
    main()
