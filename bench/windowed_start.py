#!/usr/bin/env python3
"""Windowed starts to the home screen under a virtual display: time, CPU time and peak memory.

    bench/windowed_start.py [KELVARO] [--runs N] [--frames N] [--audio-driver NAME]

KELVARO defaults to build/release/kelvaro. One Xvfb server is started for all runs, so that the
numbers are the game's alone. Each run starts the game in a window on a fresh store folder for a
fixed number of frames, with sound through the mixer on SDL's "dummy" audio driver (a real mixer
that decodes and mixes, with no device behind it). "home" is the moment the home screen's mediator
registers; CPU time (user + system) and peak RSS are the game process's own: CPU time until the
home screen, for the whole run, and the share of one core the game takes at rest on the home
screen (from two seconds after home to the end, read from /proc).
"""
import argparse
import os
import shutil
import statistics
import subprocess
import tempfile
import threading
import time

HOME_LINE = "[HomeMediator::OnRegister]"
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_of(pid):
    """User + system CPU seconds of a running process, or None once it is gone."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICKS
    except (OSError, IndexError, ValueError):
        return None


def start_display():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                              pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        raise SystemExit("Xvfb did not start")
    return server, ":" + number


def one_run(game, display, frames, driver):
    with tempfile.TemporaryDirectory(prefix="kelvaro-bench-") as store:
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER=driver)
        env.pop("SDL_VIDEODRIVER", None)
        start = time.perf_counter()
        process = subprocess.Popen([game, "--frames", str(frames), "--data-dir", store],
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, env=env)
        home = None
        home_cpu = None
        sound = "?"
        rest = {}

        def sample_rest():
            time.sleep(2.0)
            rest["cpu0"], rest["t0"] = cpu_of(process.pid), time.perf_counter()
            time.sleep(max(0.5, frames / 60.0 - 4.0))
            rest["cpu1"], rest["t1"] = cpu_of(process.pid), time.perf_counter()

        sampler = None
        for line in process.stdout:
            if home is None and HOME_LINE in line:
                home = time.perf_counter() - start
                home_cpu = cpu_of(process.pid)
                sampler = threading.Thread(target=sample_rest)
                sampler.start()
            if "[AudioDevice]" in line:
                sound = line.strip()
        if sampler:
            sampler.join()
        _, status, usage = os.wait4(process.pid, 0)
        end = time.perf_counter() - start
        code = os.waitstatus_to_exitcode(status)
        if code != 0 or home is None:
            raise SystemExit(f"the game ended with {code} before the home screen")
        at_rest = None
        if rest.get("cpu0") is not None and rest.get("cpu1") is not None:
            at_rest = (rest["cpu1"] - rest["cpu0"]) / (rest["t1"] - rest["t0"])
        return (home * 1000.0, end * 1000.0, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024.0, sound,
                home_cpu, at_rest)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser()
    parser.add_argument("game", nargs="?", default=os.path.join(root, "build", "release", "kelvaro"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--frames", type=int, default=300)
    parser.add_argument("--audio-driver", default="dummy")
    args = parser.parse_args()
    args.game = os.path.abspath(args.game)
    if not shutil.which("Xvfb"):
        raise SystemExit("Xvfb is not installed (apt-get install xvfb)")
    os.chdir(root)
    server, display = start_display()
    try:
        results = [one_run(args.game, display, args.frames, args.audio_driver) for _ in range(args.runs)]
    finally:
        server.kill()
        server.wait()
    print(results[0][4])
    homes = [r[0] for r in results]
    ends = [r[1] for r in results]
    cpu = [r[2] for r in results]
    home_cpu = [r[5] for r in results if r[5] is not None]
    at_rest = [r[6] for r in results if r[6] is not None]
    print(f"home registered: median {statistics.median(homes):7.1f} ms (min {min(homes):7.1f})   "
          f"{args.frames} frames: median {statistics.median(ends):7.1f} ms   "
          f"CPU: median {statistics.median(cpu):5.2f} s   peak RSS {max(r[3] for r in results):6.1f} MB")
    if home_cpu:
        print(f"CPU until home: median {statistics.median(home_cpu):5.2f} s   ", end="")
    if at_rest:
        print(f"at rest on home: median {statistics.median(at_rest) * 100:5.1f} % of one core", end="")
    print()


if __name__ == "__main__":
    main()
