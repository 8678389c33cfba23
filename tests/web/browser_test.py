#!/usr/bin/python3
"""The web build in a real browser: headless Chromium on the page served from
127.0.0.1, driven through the DevTools protocol as a player would drive it.

    browser_test.py WEB_BUILD_DIR NATIVE_ROLLER

The page reports its state through `roller_dump`, the headless host's `dump`
as JSON, and where a named widget is on the screen through
`roller_screen_point`. The native headless host gives the figures to compare.
"""

import json
import os
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import Chromium as Browser  # noqa: E402
import importlib.machinery  # noqa: E402

StaticServer = importlib.machinery.SourceFileLoader(
    "serve_web", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "serve-web")).load_module().PageServer

WEB_DIR = None
ROLLER = None
WIDTH, HEIGHT = 540, 960
SEED = 5
PAGE = "roller.html?seed=%d" % SEED

# Level 1 as the headless replay script plays it: one roll up.
LEVEL_ONE = ["up"]
SHOT_FRAME = 120  # two seconds in: the banner is up on both
SWIPE_PIXELS = 120
DIRECTIONS = {"right": (1, 0), "left": (-1, 0), "up": (0, -1), "down": (0, 1)}  # page y grows downwards


def headless_dumps(script):
    """The native headless host's dumps for `script`, seeded as the page is, on fresh data."""
    with tempfile.TemporaryDirectory() as data, tempfile.NamedTemporaryFile("w", suffix=".script") as f:
        f.write(script)
        f.flush()
        out = subprocess.run(
            [ROLLER, "--headless", "--script", f.name, "--data-dir", data, "--seed", str(SEED)],
            check=True, capture_output=True, text=True,
        ).stdout
    return [json.loads(line) for line in out.splitlines() if line.strip()]


class Game:
    """The page's game, as the test sees and touches it."""

    def __init__(self, page):
        self.page = page

    def wait_until_running(self):
        self.page.wait_for("typeof Module !== 'undefined' && Module.calledRun === true && !!Module.ccall")
        return self.wait_for_dump(lambda d: d["frame"] >= 1)

    def dump(self):
        text = self.page.evaluate("Module.ccall('roller_dump', 'string', [], [])")
        return json.loads(text)

    def wait_for_dump(self, condition, timeout=20.0, what="the game state"):
        deadline = time.monotonic() + timeout
        last = None
        while time.monotonic() < deadline:
            last = self.dump()
            if last is not None and condition(last):
                return last
            time.sleep(0.05)
        raise AssertionError("timed out waiting for %s; last dump: %s" % (what, json.dumps(last)[:2000]))

    def canvas_point(self, fx, fy):
        """Page pixels of a point given as fractions of the canvas from its top-left."""
        box = self.page.evaluate("(r => [r.left, r.top, r.width, r.height])(Module.canvas.getBoundingClientRect())")
        return box[0] + fx * box[2], box[1] + fy * box[3]

    def point_of(self, name):
        """The middle of the named widget in page pixels."""
        text = self.page.evaluate("Module.ccall('roller_screen_point', 'string', ['string'], [%s])" % json.dumps(name))
        point = json.loads(text)
        if point is None:
            raise AssertionError("the page has no tappable widget named " + name)
        return self.canvas_point(*point)

    def tap(self, name):
        x, y = self.point_of(name)
        self.page.tap(x, y)

    def click(self, name):
        x, y = self.point_of(name)
        self.page.mouse_drag(x, y, x, y, steps=1)

    def swipe(self, direction):
        dx, dy = DIRECTIONS[direction]
        x, y = self.canvas_point(0.5, 0.5)
        self.page.swipe(x, y, x + dx * SWIPE_PIXELS, y + dy * SWIPE_PIXELS)

    def wait_until_idle(self, moves_before):
        # The ball has started the roll asked for and come to rest again.
        return self.wait_for_dump(lambda d: not d["ball"]["moving"] and d["level"]["unpainted"] < moves_before,
                                  what="the ball to roll and stop")

    @staticmethod
    def stored_setting_expression(key):
        # The settings file as the game last saved it into the page's data directory.
        return """(() => {
            let text;
            try { text = FS.readFile('/roller/settings.txt', {encoding: 'utf8'}); } catch (e) { return null; }
            const line = text.split('\\n').find(l => l.split('\\t')[1] === %s);
            return line ? line.split('\\t')[2] : null;
        })()""" % json.dumps(key)

    def stored_setting(self, key):
        return self.page.evaluate(self.stored_setting_expression(key))

    def audio_state(self):
        return self.page.evaluate("Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'")


def near(a, b, tolerance):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


class BrowserTest(unittest.TestCase):
    """One player's session, in order: a fresh page, play, settings, reload."""

    @classmethod
    def setUpClass(cls):
        cls.server = StaticServer(WEB_DIR).__enter__()
        cls.browser = Browser(WIDTH, HEIGHT).__enter__()
        cls.page = cls.browser.open(cls.server.url(PAGE))
        cls.game = Game(cls.page)
        cls.start = cls.game.wait_until_running()

    @classmethod
    def tearDownClass(cls):
        cls.page.close()
        cls.browser.__exit__(None, None, None)
        cls.server.__exit__(None, None, None)

    def test_1_the_page_shows_the_board_as_the_desktop_draws_it(self):
        # The native renderer's picture of the same scene at the same size is the
        # reference, both taken once the placeholder banner is up: the page's
        # adverts load on the wall clock, the native one's on its frames.
        with tempfile.TemporaryDirectory() as tmp:
            reference_path = os.path.join(tmp, "reference.png")
            subprocess.run(
                [ROLLER, "--screenshot", reference_path, "--frames", str(SHOT_FRAME), "--width", str(WIDTH), "--height",
                 str(HEIGHT), "--seed", str(SEED), "--data-dir", os.path.join(tmp, "data")],
                check=True, capture_output=True,
            )
            from PIL import Image

            reference = Image.open(reference_path).convert("RGB")
        self.game.wait_for_dump(lambda d: d["frame"] >= SHOT_FRAME and d["ads"]["banner_shown"],
                                what="the placeholder banner")
        shot = self.page.screenshot()
        self.assertEqual(shot.size, (WIDTH, HEIGHT))
        self.assertEqual(reference.size, shot.size)
        # Board, walls, ball and HUD stand still on an idle level; only the
        # background's waves move with time. Nearly all of the picture must
        # match (the background alone matches about two thirds of it).
        same = total = 0
        for y in range(0, HEIGHT, 4):
            for x in range(0, WIDTH, 4):
                total += 1
                same += near(shot.getpixel((x, y)), reference.getpixel((x, y)), 24)
        self.assertGreater(same / total, 0.97, "the page's frame differs from the desktop's")

    def test_2_the_dump_is_the_headless_hosts(self):
        [headless] = headless_dumps("dump\n")
        page = self.game.dump()
        self.assertEqual(list(page.keys()), list(headless.keys()))
        for section in ("level", "ball", "coins_on_board", "key_on_board", "coins_count", "keys_count"):
            self.assertEqual(page[section], headless[section], section)
        self.assertEqual(page["ui"].keys(), headless["ui"].keys())
        self.assertEqual(page["camera"]["ortho_size"], headless["camera"]["ortho_size"])

    def test_3_sound_waits_for_the_first_tap_and_one_click_flips_a_switch_once(self):
        self.assertEqual(self.game.audio_state(), "suspended")
        self.assertEqual(self.game.stored_setting("settings_volume"), None)
        self.game.tap("SettingsButton")
        self.game.wait_for_dump(lambda d: d["ui"]["settings_open"], what="the settings window")
        self.page.wait_for("Module.SDL2.audioContext.state === 'running'", timeout=5)
        time.sleep(0.6)  # the window pops in before it takes a click
        # The mouse works as a finger does, and one click is one press.
        self.game.click("AudioToggle")
        self.page.wait_for("(%s) === '0'" % self.game.stored_setting_expression("settings_volume"), timeout=5)
        time.sleep(0.3)
        self.assertEqual(self.game.stored_setting("settings_volume"), "0", "the switch flipped back")
        self.game.tap("SettingsCloseButton")
        self.game.wait_for_dump(lambda d: not d["ui"]["settings_open"], what="the settings window to close")
        time.sleep(0.6)  # and it pops out

    def test_4_touch_swipes_finish_level_one(self):
        unpainted = self.game.dump()["level"]["unpainted"]
        for move in LEVEL_ONE:
            self.game.swipe(move)
            unpainted = self.game.wait_until_idle(unpainted)["level"]["unpainted"]
        done = self.game.wait_for_dump(lambda d: d["ui"]["level_complete"]["open"], what="the level-complete screen")
        self.assertTrue(done["level"]["complete"])
        self.assertEqual(done["level"]["unpainted"], 0)
        self.assertEqual(done["ui"]["level_complete"]["title"], "LEVEL 1")
        time.sleep(0.6)  # the screen pops in before it takes a tap
        self.game.tap("NextButton")
        self.game.wait_for_dump(lambda d: d["level"]["current_level_id"] == 1, what="level 2")

    def test_5_a_reload_keeps_the_level_reached_and_the_settings(self):
        self.page.reload()
        after = self.game.wait_until_running()
        self.assertEqual(after["level"]["current_level_id"], 1)
        self.assertEqual(after["ui"]["level_text"], "LEVEL 2")
        self.assertEqual(self.game.stored_setting("settings_volume"), "0", "the audio switch was saved off")

    def test_6_a_hidden_tab_pauses_the_game(self):
        hide = """Object.defineProperty(document, 'hidden', {value: %s, configurable: true});
                  Object.defineProperty(document, 'visibilityState', {value: '%s', configurable: true});
                  document.dispatchEvent(new Event('visibilitychange'));"""
        self.page.evaluate(hide % ("true", "hidden"))
        time.sleep(0.2)
        paused = self.game.dump()["frame"]
        time.sleep(0.5)
        self.assertEqual(self.game.dump()["frame"], paused, "frames ran while the tab was hidden")
        self.page.evaluate(hide % ("false", "visible"))
        self.game.wait_for_dump(lambda d: d["frame"] > paused + 5, what="frames after the tab came back")


def main():
    global WEB_DIR, ROLLER
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    WEB_DIR, ROLLER = sys.argv[1], sys.argv[2]
    result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
    failed = len(result.failures) + len(result.errors)
    print("%d passed, %d failed" % (result.testsRun - failed, failed))
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
