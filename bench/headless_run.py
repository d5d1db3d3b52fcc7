"""One timed headless run of the game on a fresh store: when the first log line holding each of some
texts appeared, how it ended, and the peak memory of the children so far (ru_maxrss of children is
the largest child's, so over several runs the largest is the peak)."""
import os
import resource
import subprocess
import tempfile
import time


def timed_run(game, script, size, marks):
    """Runs `game` headless with `script`; returns ({mark: ms since start or None}, exit code,
    ms until the process ended, peak MB)."""
    with tempfile.TemporaryDirectory(prefix="kelvaro-bench-") as store:
        start = time.perf_counter()
        process = subprocess.Popen(
            [game, "--headless", "--size", size, "--seed", "1", "--data-dir", store, "--script", script],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
            env=dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy"))
        seen = dict.fromkeys(marks)
        for line in process.stdout:
            for mark in marks:
                if seen[mark] is None and mark in line:
                    seen[mark] = (time.perf_counter() - start) * 1000.0
        code = process.wait()
        end = (time.perf_counter() - start) * 1000.0
        return seen, code, end, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024.0
