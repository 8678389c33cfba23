#!/usr/bin/python3
"""Figures of the web build: what a player downloads, how long the first
frame takes, and what a frame of level 1 costs in headless Chromium.

    figures.py WEB_BUILD_DIR

Headless Chromium draws with its software GL, so frame costs are an upper
bound of what a phone's browser with a GPU shows.
"""

import gzip
import os
import re
import statistics
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_test import Game  # noqa: E402
from browser_test import Browser, StaticServer  # noqa: E402

PAGE_FILES = ["roller.html", "roller.js", "roller.wasm", "roller.data"]
FIRST_FRAME = re.compile(r"first frame presented ([0-9.]+) s after navigation")


def download_sizes(folder):
    rows = []
    for name in PAGE_FILES:
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        rows.append((name, len(data), len(gzip.compress(data, 9))))
    return rows


def first_frame_seconds(page):
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        page.evaluate("1")  # collects console lines
        for line in page.console:
            match = FIRST_FRAME.search(line)
            if match:
                return float(match.group(1))
        time.sleep(0.05)
    raise RuntimeError("the page never reported its first frame")


def frame_cost(page, game, seconds=3.0):
    """Mean milliseconds of main-thread script and of wall time per frame."""
    page.call("Performance.enable")

    def sample():
        metrics = {m["name"]: m["value"] for m in page.call("Performance.getMetrics")["metrics"]}
        return game.dump()["frame"], metrics["ScriptDuration"], time.monotonic()

    frame0, script0, wall0 = sample()
    time.sleep(seconds)
    frame1, script1, wall1 = sample()
    frames = max(frame1 - frame0, 1)
    return 1000 * (script1 - script0) / frames, 1000 * (wall1 - wall0) / frames


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    folder = sys.argv[1]
    total_raw = total_gzip = 0
    for name, raw, packed in download_sizes(folder):
        total_raw += raw
        total_gzip += packed
        print("%-12s %9d bytes, %9d gzip" % (name, raw, packed))
    print("%-12s %9d bytes, %9d gzip" % ("page", total_raw, total_gzip))

    starts, scripts, walls = [], [], []
    with StaticServer(folder) as server:
        for _ in range(3):
            with Browser() as browser:  # a fresh profile: nothing cached
                page = browser.open(server.url("roller.html"))
                starts.append(first_frame_seconds(page))
                game = Game(page)
                game.wait_until_running()
                time.sleep(1)  # past the level's intro
                script, wall = frame_cost(page, game)
                scripts.append(script)
                walls.append(wall)
                page.close()
    print("first frame after navigation: %.3f s (median of 3; %s)" %
          (statistics.median(starts), ", ".join("%.3f" % s for s in starts)))
    print("level 1 frame: %.2f ms of script, one every %.2f ms (median of 3)" %
          (statistics.median(scripts), statistics.median(walls)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
