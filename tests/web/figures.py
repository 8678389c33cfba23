#!/usr/bin/python3
"""Figures of the web build: what a player downloads (raw, gzip, brotli), how
long the first frame takes in headless Chromium, and the frame rate there at
a phone's sizes.

    figures.py WEB_BUILD_DIR [RUNS]     (RUNS first frames, 10 by default)

Headless Chromium draws with its software GL (SwiftShader), so the frame
rates are a floor of what a phone's browser with a GPU shows.
"""

import gzip
import os
import re
import shutil
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_test import Game, StaticServer  # noqa: E402
from devtools import Chromium  # noqa: E402

PAGE_FILES = ["roller.html", "roller.js", "roller.wasm", "roller.data"]
FIRST_FRAME = re.compile(r"first frame presented ([0-9.]+) s after navigation")
# CSS size and device pixels per CSS pixel: 540x960 and 1080x1920 device pixels.
SCREENS = [(540, 960, 1), (360, 640, 3)]


def brotli_size(data):
    if not shutil.which("brotli"):
        return None
    return len(subprocess.run(["brotli", "-c", "-q", "11"], input=data, capture_output=True, check=True).stdout)


def first_frame_seconds(page):
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        page.pump()
        for _, line in page.console:
            match = FIRST_FRAME.search(line)
            if match:
                return float(match.group(1))
        time.sleep(0.05)
    raise RuntimeError("the page never reported its first frame")


def frames_per_second(game, seconds=4.0):
    d0, t0 = game.dump()["frame"], time.monotonic()
    time.sleep(seconds)
    d1, t1 = game.dump()["frame"], time.monotonic()
    return (d1 - d0) / (t1 - t0)


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    folder = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) == 3 else 10
    totals = [0, 0, 0]
    for name in PAGE_FILES:
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        sizes = [len(data), len(gzip.compress(data, 9)), brotli_size(data) or 0]
        totals = [t + s for t, s in zip(totals, sizes)]
        print("%-12s %9d bytes, %9d gzip, %9d brotli" % (name, *sizes))
    print("%-12s %9d bytes, %9d gzip, %9d brotli" % ("page", *totals))

    with StaticServer(folder) as server:
        starts = []
        for _ in range(runs):
            with Chromium() as browser:  # a fresh profile: nothing cached
                starts.append(first_frame_seconds(browser.open(server.url("roller.html"))))
        print("first frame after navigation: %.3f s (median of %d; %s)" %
              (statistics.median(starts), runs, ", ".join("%.3f" % s for s in starts)))
        for width, height, density in SCREENS:
            with Chromium(width, height, density) as browser:
                game = Game(browser.open(server.url("roller.html")))
                game.wait_until_running()
                time.sleep(2)  # past the level's intro
                buffer = game.page.evaluate("[Module.canvas.width, Module.canvas.height]")
                print("%dx%d device pixels (drawing buffer %dx%d): %.1f frames/s" %
                      (width * density, height * density, buffer[0], buffer[1], frames_per_second(game)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
