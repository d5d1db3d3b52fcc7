#!/usr/bin/env python3
"""Runs the screenshot scripts with two builds of the game and compares their pictures.

    tools/frames/compare_runs.py BEFORE_BUILD AFTER_BUILD OUT_DIR [--only NAME ...]

BEFORE_BUILD and AFTER_BUILD are build folders (each holds `kelvaro` and `kelvaro_viewer`). Each
script runs headless at its test's size and seed in OUT_DIR/before and OUT_DIR/after; every picture
both runs took is compared pixel by pixel. Printed per picture: the share of pixels that differ,
the share that differ by more than 8 in some channel, and the largest difference. Pictures that
differ get OUT_DIR/diff/NAME.png: before, after and the difference (amplified) side by side.
Exit code 0 when every script ran in both builds.
"""
import argparse
import os
import shutil
import subprocess
import sys

import numpy as np
from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPTS = os.path.join(ROOT, "tests", "scripts")

# name: (binary, extra arguments, script, store folder to start from or None)
RUNS = {
    "home": ("kelvaro", ["--size", "1280x720", "--seed", "1"], "home.txt", None),
    "station": ("kelvaro", ["--size", "1280x720", "--seed", "1"], "station.txt", None),
    "patrol": ("kelvaro", ["--size", "1280x720", "--seed", "3"], "patrol.txt", "past-tutorial"),
    "search": ("kelvaro", ["--size", "1280x720", "--seed", "8"], "search.txt", "past-tutorial"),
    "demo": ("kelvaro_viewer", ["--size", "1280x720", "--seed", "1", "--scene", "Demo"], "demo.txt", None),
    "sheet": ("kelvaro_viewer", ["--size", "1920x1080", "--scene", "AnimationSheet"], "animation-sheet.txt", None),
}


def run(build, name, out):
    binary, args, script, store = RUNS[name]
    folder = os.path.join(out, name)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    data = os.path.join(folder, "store")
    if store:
        shutil.copytree(os.path.join(SCRIPTS, "stores", store), data)
    cmd = [os.path.join(build, binary), "--headless", *args, "--data-dir", data,
           "--script", os.path.join(SCRIPTS, script)]
    done = subprocess.run(cmd, cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return done.returncode == 0, folder


def compare(a_path, b_path, diff_path):
    a = np.asarray(Image.open(a_path).convert("RGB"), dtype=np.int16)
    b = np.asarray(Image.open(b_path).convert("RGB"), dtype=np.int16)
    if a.shape != b.shape:
        return None
    d = np.abs(a - b).max(axis=2)
    changed = float((d > 0).mean())
    if changed > 0:
        amplified = np.clip(d * 8, 0, 255).astype(np.uint8)
        strip = np.concatenate([a.astype(np.uint8), b.astype(np.uint8),
                                np.stack([amplified] * 3, axis=2)], axis=1)
        Image.fromarray(strip).save(diff_path)
    return changed, float((d > 8).mean()), int(d.max())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("before")
    parser.add_argument("after")
    parser.add_argument("out")
    parser.add_argument("--only", nargs="*")
    options = parser.parse_args()
    names = options.only or list(RUNS)
    os.makedirs(os.path.join(options.out, "diff"), exist_ok=True)
    ok = True
    for name in names:
        results = {}
        for side, build in (("before", options.before), ("after", options.after)):
            ran, folder = run(os.path.abspath(build), name, os.path.join(options.out, side))
            results[side] = folder
            if not ran:
                print(f"{name}: the {side} build's run failed")
                ok = False
        pictures = sorted(f for f in os.listdir(results["before"]) if f.endswith(".png"))
        for picture in pictures:
            other = os.path.join(results["after"], picture)
            if not os.path.exists(other):
                print(f"{name}/{picture}: missing after")
                continue
            result = compare(os.path.join(results["before"], picture), other,
                             os.path.join(options.out, "diff", f"{name}-{picture}"))
            if result is None:
                print(f"{name}/{picture}: sizes differ")
                continue
            changed, strong, largest = result
            print(f"{name}/{picture}: {changed * 100:6.2f}% differ, {strong * 100:6.2f}% by more than 8, "
                  f"largest {largest}")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
