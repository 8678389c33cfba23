#!/usr/bin/python3
"""The web build in real browsers, driven as a player would drive it:
headless Chromium through the DevTools protocol and, where it is installed,
Firefox ESR under Xvfb through Marionette, on the page served from 127.0.0.1.

    browser_test.py WEB_BUILD_DIR NATIVE_ROLLER [unittest options]

Each test starts a browser of its own with a fresh profile. The page reports
its state through `roller_dump` (the headless host's `dump` as JSON), where
a named widget is through `roller_screen_point` and where the ball is drawn
through `roller_ball_screen_point`. The native program gives the pictures
(its renderer at the same size) and the board states (its headless host,
same seed, same moves) to compare. Any console error or uncaught exception
fails the test it happens in.
"""

import functools
import importlib.machinery
import json
import os
import subprocess
import sys
import tempfile
import threading
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from devtools import Chromium  # noqa: E402
from marionette import Firefox  # noqa: E402
from PIL import Image  # noqa: E402

StaticServer = importlib.machinery.SourceFileLoader(
    "serve_web", os.path.join(HERE, "..", "..", "scripts", "serve-web")).load_module().PageServer

WEB_DIR = None
ROLLER = None
SEED = 5
PAGE = "roller.html?seed=%d" % SEED
SHOT_FRAME = 120  # two seconds in: the placeholder banner is up on both
SWIPE_PIXELS = 120
DIRECTIONS = {"right": (1, 0), "left": (-1, 0), "up": (0, -1), "down": (0, 1)}  # page y grows downwards
# The level tool's moves for the first levels (as in tests/app/scripts/chest-room.script).
LEVEL_MOVES = [["up"], ["right", "down"], ["left", "down", "right"], ["left", "up", "right", "down"],
               ["up", "left", "right"]]
FINISH_LEVEL_ONE = "wait 1.5\nswipe up\nuntil-idle\nwait 0.6\ntap NextButton\nframes 30\n"


def held_server(held="roller.data", missing=None):
    """A server of the build that holds one file back until its event is set (by default the game's
    data: the page as a player sees it before the game's first frame, for as long as a test looks),
    and answers for a `missing` one that it is not there."""
    server = StaticServer(WEB_DIR)
    released = threading.Event()
    served = server.httpd.RequestHandlerClass  # the page server's handler, bound to its folder

    class Held(served.func):
        def do_GET(self):
            name = self.path.split("?", 1)[0].lstrip("/")
            if name == held:
                released.wait(120)
            if name == missing:
                self.send_error(404)
                return
            super().do_GET()
    server.httpd.RequestHandlerClass = functools.partial(Held, *served.args, **served.keywords)
    return server, released


def run_native(*args):
    subprocess.run([ROLLER, *args], check=True, capture_output=True)


def headless_dumps(script, data=None):
    """The native headless host's dumps for `script`, seeded as the page is, on fresh data (or `data`)."""
    with tempfile.TemporaryDirectory() as fresh, tempfile.NamedTemporaryFile("w", suffix=".script") as f:
        f.write(script)
        f.flush()
        out = subprocess.run([ROLLER, "--headless", "--script", f.name, "--data-dir", data or fresh, "--seed",
                              str(SEED)], check=True, capture_output=True, text=True).stdout
    return [json.loads(line) for line in out.splitlines() if line.strip()]


class References:
    """The desktop renderer's pictures, made once per size and state."""

    folder = None
    made = {}

    @classmethod
    def picture(cls, width, height, after_level_one=False):
        key = (width, height, after_level_one)
        if key not in cls.made:
            if cls.folder is None:
                cls.folder = tempfile.mkdtemp(prefix="roller-references-")
            data = os.path.join(cls.folder, "data-%d-%d-%d" % key)
            os.makedirs(data)
            if after_level_one:
                headless_dumps(FINISH_LEVEL_ONE, data)
            path = os.path.join(cls.folder, "%d-%d-%d.png" % key)
            run_native("--screenshot", path, "--frames", str(SHOT_FRAME), "--width", str(width), "--height",
                       str(height), "--seed", str(SEED), "--data-dir", data)
            cls.made[key] = Image.open(path).convert("RGB")
        return cls.made[key]


def near(a, b, tolerance):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def share_alike(a, b, box=None, tolerance=24, step=4):
    """The share of sampled pixels (inside `box`, fractions of the picture) where two pictures agree."""
    w, h = a.size
    x0, y0, x1, y1 = box or (0, 0, 1, 1)
    same = total = 0
    for y in range(int(y0 * h), int(y1 * h), step):
        for x in range(int(x0 * w), int(x1 * w), step):
            total += 1
            same += near(a.getpixel((x, y)), b.getpixel((x, y)), tolerance)
    return same / max(total, 1)


def spread(picture):
    """How far the picture is from a single colour: a blank canvas has none."""
    extrema = picture.convert("L").getextrema()
    return extrema[1] - extrema[0]


class Game:
    """The page's game, as a test sees and touches it."""

    def __init__(self, page):
        self.page = page

    def wait_until_running(self):
        self.page.wait_for("typeof Module !== 'undefined' && Module.calledRun === true && !!Module.ccall")
        return self.wait_for_dump(lambda d: d["frame"] >= 1)

    def call(self, function, *args):
        types = json.dumps(["string"] * len(args))
        text = self.page.evaluate("Module.ccall(%s, 'string', %s, %s)" % (json.dumps(function), types,
                                                                          json.dumps(list(args))))
        return json.loads(text)

    def dump(self):
        return self.call("roller_dump")

    def wait_for_dump(self, condition, timeout=30.0, what="the game state"):
        deadline = time.monotonic() + timeout
        last = None
        while time.monotonic() < deadline:
            last = self.dump()
            if last is not None and condition(last):
                return last
            time.sleep(0.05)
        raise AssertionError("timed out waiting for %s; last dump: %s" % (what, json.dumps(last)[:2000]))

    def seconds_since_navigation(self):
        return self.page.evaluate("performance.now()") / 1000

    def canvas_point(self, fx, fy):
        """Page pixels of a point given as fractions of the canvas from its top-left."""
        box = self.page.evaluate("(r => [r.left, r.top, r.width, r.height])(Module.canvas.getBoundingClientRect())")
        return box[0] + fx * box[2], box[1] + fy * box[3]

    def point_of(self, name):
        point = self.call("roller_screen_point", name)
        if point is None:
            raise AssertionError("the page has no tappable widget named " + name)
        return self.canvas_point(*point)

    def ball_point(self):
        """Where the ball is drawn, in page pixels."""
        return self.canvas_point(*self.call("roller_ball_screen_point"))

    def tap(self, name):
        self.page.tap(*self.point_of(name))

    def click(self, name):
        x, y = self.point_of(name)
        self.page.mouse_drag(x, y, x, y, steps=1)

    def move(self, direction, by="touch"):
        """One roll asked for by a swipe of the finger, a drag of the mouse or an arrow key."""
        if by == "key":
            self.page.key(direction)
            return
        dx, dy = DIRECTIONS[direction]
        x, y = self.canvas_point(0.5, 0.5)
        drag = self.page.swipe if by == "touch" else self.page.mouse_drag
        drag(x, y, x + dx * SWIPE_PIXELS, y + dy * SWIPE_PIXELS)

    def wait_until_idle(self, unpainted_before, timeout=30.0):
        # The ball has started the roll asked for and come to rest again.
        return self.wait_for_dump(lambda d: not d["ball"]["moving"] and d["level"]["unpainted"] < unpainted_before,
                                  timeout=timeout, what="the ball to roll and stop")

    def next_level(self, level_id):
        """From the level-complete screen on to the level `level_id`, past any interstitial advert."""
        self.wait_for_dump(lambda d: d["ui"]["level_complete"]["open"], what="the level-complete screen")
        time.sleep(0.6)  # the screen pops in before it takes a tap
        self.tap("NextButton")
        time.sleep(0.3)
        if self.dump()["ads"]["interstitial_open"]:
            self.tap("DummyInterstitialCloseButton")
        return self.wait_for_dump(lambda d: d["level"]["current_level_id"] == level_id, what="level %d" % level_id)

    def wait_for_banner(self):
        return self.wait_for_dump(lambda d: d["frame"] >= SHOT_FRAME and d["ads"]["banner_shown"],
                                  what="the placeholder banner")

    def stored_setting(self, key):
        # The settings file as the game last saved it into the page's data directory.
        return self.page.evaluate("""(() => {
            let text;
            try { text = FS.readFile('/roller/settings.txt', {encoding: 'utf8'}); } catch (e) { return null; }
            const line = text.split('\\n').find(l => l.split('\\t')[1] === %s);
            return line ? line.split('\\t')[2] : null;
        })()""" % json.dumps(key))

    def shot(self):
        """The canvas as the page shows it, at the canvas's CSS size."""
        box = self.page.evaluate("(r => [r.left, r.top, r.width, r.height])(Module.canvas.getBoundingClientRect())")
        picture = self.page.screenshot()
        scale = picture.size[0] / self.page.evaluate("window.innerWidth")
        crop = picture.crop(tuple(round(v * scale) for v in (box[0], box[1], box[0] + box[2], box[1] + box[3])))
        return crop


class PageTests:
    """The tests, for one browser engine (`Engine`)."""

    Engine = None

    def open(self, width=540, height=960, density=1, page=PAGE, before_load=None):
        browser = self.Engine(width, height, density)
        browser.__enter__()
        self.addCleanup(browser.__exit__, None, None, None)
        if before_load:
            self.page = browser.open("about:blank")
            before_load(self.page)
            self.page.navigate(self.server.url(page))
        else:
            self.page = browser.open(self.server.url(page))
        self.addCleanup(self.check_console, page=self.page)
        self.game = Game(self.page)
        self.game.wait_until_running()
        return self.game

    def check_console(self, quiet=False, page=None):
        page = page or self.page
        page.pump()
        bad = [c for c in page.console if c[0] == "error" or (quiet and c[0] == "warning")]
        self.assertEqual(bad, [], "the console has %s" % ("errors or warnings" if quiet else "errors"))

    def assert_shows(self, reference, what, share=0.97):
        shot = self.game.shot().resize(reference.size)
        self.assertGreater(share_alike(shot, reference), share, "the page's picture %s differs from the desktop's" % what)
        return shot

    @classmethod
    def setUpClass(cls):
        if not cls.Engine.available():
            raise unittest.SkipTest("%s is not installed" % cls.Engine.name)
        cls.server = StaticServer(WEB_DIR).__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.server.__exit__(None, None, None)

    def test_level_one_by_touch_with_the_picture_watched_through_a_reload(self):
        game = self.open()
        reference = References.picture(540, 960)
        game.wait_for_banner()
        start = self.assert_shows(reference, "at the start")
        # Still drawing a while later, not blank or stopped.
        while game.seconds_since_navigation() < 10:
            time.sleep(0.2)
        self.assert_shows(reference, "ten seconds in")
        ball = game.ball_point()
        game.move("up")
        game.wait_for_dump(lambda d: d["ball"]["moving"], what="the roll")
        mid = game.shot()
        self.assertLess(share_alike(mid, start, box=(0.3, 0.3, 0.7, 0.7)), 0.99, "the roll does not show")
        self.assertLess(game.ball_point()[1], ball[1], "the ball is not drawn further up")
        done = game.wait_for_dump(lambda d: d["ui"]["level_complete"]["open"], what="the level-complete screen")
        self.assertEqual((done["level"]["unpainted"], done["ui"]["level_complete"]["title"]), (0, "LEVEL 1"))
        time.sleep(1.0)  # the results dim in
        complete = game.shot()
        self.assertGreater(spread(complete), 60)
        self.assertLess(share_alike(complete, start), 0.8, "the level-complete screen does not show")
        self.check_console(quiet=True)  # a whole level, sound and vibration included, without a line of complaint
        game.next_level(1)
        self.page.reload()
        after = game.wait_until_running()
        self.assertEqual((after["level"]["current_level_id"], after["ui"]["level_text"]), (1, "LEVEL 2"))
        game.wait_for_banner()
        self.assert_shows(References.picture(540, 960, after_level_one=True), "of level 2 after a reload")

    def test_four_directions_by_touch_mouse_and_arrow_keys(self):
        # Each direction is asked for by each of the three, in turn; the board
        # must roll as the native host rolls it and the picture must follow.
        script, plan, used = "wait 1.5\n", [], {d: 0 for d in DIRECTIONS}
        for level, moves in enumerate(LEVEL_MOVES):
            for direction in moves:
                by = ("touch", "mouse", "key")[used[direction] % 3]
                used[direction] += 1
                plan.append((level, direction, by))
                script += "swipe %s\nuntil-idle\ndump\n" % direction
            script += "wait 0.6\ntap NextButton\nframes 2\n"
            script += "frames 30\n"
        expected = headless_dumps(script)
        self.assertEqual(len(expected), len(plan))
        game = self.open()
        game.wait_for_banner()
        level = 0
        for (move_level, direction, by), native in zip(plan, expected):
            if move_level != level:
                level = move_level
                game.next_level(level)
                time.sleep(0.5)
            before, ball = game.shot(), game.ball_point()
            unpainted = game.dump()["level"]["unpainted"]
            game.move(direction, by)
            what = "level %d, %s by %s" % (level + 1, direction, by)
            try:
                now = game.wait_until_idle(unpainted, timeout=4)
            except AssertionError:
                now = game.dump()  # no roll: the cell below tells which way it went, if any
            self.assertEqual(now["ball"]["cell"], native["ball"]["cell"], what)
            self.assertEqual(now["level"]["unpainted"], native["level"]["unpainted"], what)
            self.assert_picture_followed(before, game.shot(), ball, game.ball_point(), direction, what)

    def assert_picture_followed(self, before, after, ball, now, direction, what):
        # The pixels that changed between the old and the new place of the
        # ball lie, on the whole, past the old place in the roll's direction.
        box_scale = after.size[0] / self.page.evaluate("Module.canvas.getBoundingClientRect().width")
        left = self.page.evaluate("Module.canvas.getBoundingClientRect().left")
        top = self.page.evaluate("Module.canvas.getBoundingClientRect().top")
        (x0, y0), (x1, y1) = [((x - left) * box_scale, (y - top) * box_scale) for x, y in (ball, now)]
        dx, dy = DIRECTIONS[direction]
        self.assertGreater((x1 - x0) * dx + (y1 - y0) * dy, 0, "the game moved the ball the wrong way: " + what)
        margin = 0.25 * max(abs(x1 - x0), abs(y1 - y0), 40)
        sx = sy = count = 0
        for y in range(int(min(y0, y1) - margin), int(max(y0, y1) + margin), 2):
            for x in range(int(min(x0, x1) - margin), int(max(x0, x1) + margin), 2):
                if 0 <= x < after.size[0] and 0 <= y < after.size[1] and \
                        not near(before.getpixel((x, y)), after.getpixel((x, y)), 40):
                    sx, sy, count = sx + x, sy + y, count + 1
        self.assertGreater(count, 20, "the picture did not change where the ball rolled: " + what)
        cx, cy = sx / count, sy / count
        self.assertGreater((cx - x0) * dx + (cy - y0) * dy, 0.2 * ((x1 - x0) * dx + (y1 - y0) * dy),
                           "the picture moved the ball the wrong way: " + what)

    def test_portrait_landscape_and_a_dense_screen(self):
        for width, height, density in ((960, 540, 1), (360, 640, 3)):
            with self.subTest(size=(width, height), density=density):
                game = self.open(width, height, density)
                # The drawing buffer is capped at two device pixels per CSS pixel.
                buffer = self.page.evaluate("[Module.canvas.width, Module.canvas.height]")
                css = self.page.evaluate("(r => [r.width, r.height])(Module.canvas.getBoundingClientRect())")
                self.assertEqual(buffer, [int(v * min(density, 2)) for v in css])
                game.wait_for_banner()
                self.assert_shows(References.picture(*buffer), "at %dx%d, density %g" % (width, height, density))
                start = game.dump()
                game.move("up")
                done = game.wait_for_dump(lambda d: d["ui"]["level_complete"]["open"], what="level 1 complete")
                self.assertLess(done["level"]["unpainted"], start["level"]["unpainted"])

    def test_coins_keys_owned_skins_and_the_world_survive_a_reload(self):
        game = self.open()
        game.wait_for_banner()
        game.move("up")
        game.next_level(1)
        game.tap("StoreButton")
        game.wait_for_dump(lambda d: d["store"]["open"], what="the store")
        time.sleep(1)
        for _ in range(6):  # 90 coins from the rewarded advert
            coins = game.dump()["coins_count"]
            game.tap("CoinsForAdsButton")
            game.wait_for_dump(lambda d: d["ads"]["rewarded_open"], what="the rewarded advert")
            time.sleep(0.3)
            game.tap("DummyRewardButton")
            game.wait_for_dump(lambda d: d["coins_count"] > coins, what="the reward")
            time.sleep(0.3)
        for tab in ("BallSkinsTab", "EnvironmentSkinsTab"):
            game.tap(tab)
            time.sleep(0.5)
            game.tap("UnlockRandomButton")
            time.sleep(0.5)
            game.wait_for_dump(lambda d: not d["store"]["animation_running"], what="the random unlock")
            time.sleep(0.5)
        game.tap("StoreCloseButton")
        before = game.wait_for_dump(lambda d: not d["store"]["open"], what="the store to close")
        self.assertEqual(len(before["store"]["owned"]), 4, "a ball skin and a world bought")
        self.assertGreater(before["keys_count"], 0)
        time.sleep(0.5)  # the saves are written back to the browser's store
        self.page.reload()
        after = game.wait_until_running()
        for field in ("coins_count", "keys_count"):
            self.assertEqual(after[field], before[field], field)
        self.assertEqual(after["store"]["owned"], before["store"]["owned"])
        self.assertEqual(after["store"]["selected"], before["store"]["selected"])
        self.assertEqual(after["ball"]["skin"], before["ball"]["skin"])
        self.assertEqual(after["level"]["current_level_id"], 1)

    def test_store_and_chest_room_open_and_close_in_the_page(self):
        game = self.open(page=PAGE + "&dev")
        game.wait_for_banner()
        game.tap("StoreButton")
        game.wait_for_dump(lambda d: d["store"]["open"] and d["store"]["cells"], what="the store")
        time.sleep(1)
        game.tap("StoreCloseButton")
        game.wait_for_dump(lambda d: not d["store"]["open"], what="the store to close")
        # Keys lie on levels 1, 8 and 15: the developer panel skips between them.
        keys_moves = {0: ["up"], 7: ["down", "right", "up", "left", "up", "left"],
                      14: ["left", "up", "right", "down", "left", "up", "left"]}
        level = 0
        for level_id, moves in keys_moves.items():
            while level < level_id:
                game.tap("NextLevelDevButton")
                level += 1
                game.wait_for_dump(lambda d: d["level"]["current_level_id"] == level, what="level %d" % level)
            time.sleep(0.3)
            for direction in moves:
                unpainted = game.dump()["level"]["unpainted"]
                game.move(direction, "key")
                game.wait_until_idle(unpainted)
            game.wait_for_dump(lambda d: d["ui"]["level_complete"]["open"], what="level %d complete" % (level + 1))
            if level_id != 14:
                game.next_level(level + 1)
                level += 1
        game.wait_for_dump(lambda d: d["ui"]["level_complete"]["button_text"] == "OPEN CHEST", what="three keys held")
        time.sleep(0.6)
        game.tap("NextButton")  # OPEN CHEST
        room = game.wait_for_dump(lambda d: d["chest"]["open"], what="the chest room")
        self.assertEqual(room["chest"]["keys_left"], 3)
        time.sleep(0.5)
        for chest in ("Chest0", "Chest4", "Chest8"):
            game.tap(chest)
            time.sleep(0.2)
        opened = game.wait_for_dump(lambda d: d["chest"]["keys_left"] == 0, what="three chests opened")
        self.assertEqual(sum(c["opened"] for c in opened["chest"]["chests"]), 3)
        time.sleep(1.2)
        if game.dump()["chest"]["open"]:
            game.tap("ChestRoomCloseButton")
        game.wait_for_dump(lambda d: not d["chest"]["open"], what="the chest room to close")

    def test_loading_shows_one_progress_over_every_file_and_no_black_gap(self):
        if self.Engine is not Chromium:
            self.skipTest("the network is slowed down through the DevTools protocol")
        record = """window.rollerProgress = [];
            (function sample() {
                var fill = document.getElementById('fill');
                if (fill) rollerProgress.push([performance.now(), parseFloat(fill.style.width) || 0]);
                if (rollerProgress.length < 5000) requestAnimationFrame(sample);
            })();"""

        def slow_network(page):
            page.call("Network.enable")
            page.call("Network.emulateNetworkConditions", offline=False, latency=20, downloadThroughput=400000,
                      uploadThroughput=400000)
            page.call("Page.addScriptToEvaluateOnNewDocument", source=record)
        browser = self.Engine()
        browser.__enter__()
        self.addCleanup(browser.__exit__, None, None, None)
        self.page = page = browser.open("about:blank")
        slow_network(page)
        page.navigate(self.server.url(PAGE))
        self.addCleanup(self.check_console, page=page)
        # Until the game draws, the page's colour, never the black of an empty canvas.
        shots = 0
        # (Until the page's own document is in, there is no status line yet.)
        while page.evaluate("(s => !s || s.style.display !== 'none')(document.getElementById('status'))"):
            picture = page.screenshot()
            shots += 1
            for x, y in ((0.5, 0.2), (0.5, 0.8), (0.1, 0.5), (0.9, 0.5)):
                pixel = picture.getpixel((int(x * picture.size[0]), int(y * picture.size[1])))
                self.assertGreater(max(pixel), 10, "a black canvas while the page loads (picture %d)" % shots)
        Game(page).wait_for_dump(lambda d: d["frame"] >= 30, what="frames")
        self.assertGreater(shots, 3)
        picture = page.screenshot()
        self.assertGreater(max(picture.getpixel((picture.size[0] // 2, picture.size[1] // 5))), 10)
        samples = page.evaluate("rollerProgress")
        ends = page.evaluate("""Object.fromEntries(performance.getEntriesByType('resource')
            .filter(e => /roller\\.(js|wasm|data)$/.test(e.name)).map(e => [e.name.split('/').pop(), e.responseEnd]))""")
        self.assertEqual(sorted(ends), ["roller.data", "roller.js", "roller.wasm"])
        widths = [w for _, w in samples]
        self.assertEqual(widths, sorted(widths), "the progress went back")
        self.assertLess(widths[0], 25)
        self.assertEqual(widths[-1], 100)
        last = max(ends.values())
        early = [w for t, w in samples if t < last - 100]
        self.assertTrue(early and max(early) < 100, "the progress was full before every file was in")

    def test_walls_meet_without_seams(self):
        # The walls beside level 1's lane, drawn with antialiasing whatever
        # the rasteriser (where the page can be told before it loads).
        def four_samples(page):
            if hasattr(page, "call"):
                page.call("Page.addScriptToEvaluateOnNewDocument", source="window.rollerSamples = 4;")
        game = self.open(before_load=four_samples)
        game.wait_for_banner()
        shot = game.shot()
        reference = References.picture(540, 960)
        for box in ((0.29, 0.34, 0.43, 0.64), (0.57, 0.34, 0.71, 0.64)):
            self.assertGreater(share_alike(shot, reference, box=box, tolerance=16, step=1), 0.999,
                               "the walls in %s differ from the desktop's" % (box,))

    def test_sound_starts_at_the_first_gesture_and_one_click_flips_a_switch_once(self):
        game = self.open()
        game.wait_for_banner()
        self.assertIn(self.page.evaluate("Module.rollerAudio && Module.rollerAudio.context ? 'made' : 'none'"),
                      ["none"], "an audio context before the first gesture")
        self.assertEqual(game.stored_setting("settings_volume"), None)
        game.tap("SettingsButton")
        game.wait_for_dump(lambda d: d["ui"]["settings_open"], what="the settings window")
        self.page.wait_for("!!Module.rollerAudio.context", timeout=5)
        if self.Engine is Chromium:  # Firefox under Xvfb has no sound device to start
            self.page.wait_for("Module.rollerAudio.node && Module.rollerAudio.context.state === 'running'", timeout=10)
        time.sleep(0.6)  # the window pops in before it takes a click
        game.click("AudioToggle")
        deadline = time.monotonic() + 5
        while game.stored_setting("settings_volume") != "0" and time.monotonic() < deadline:
            time.sleep(0.05)
        time.sleep(0.3)
        self.assertEqual(game.stored_setting("settings_volume"), "0", "one click did not flip the switch once")

    def test_the_browsers_languages_and_its_wish_for_less_motion_reach_the_game(self):
        if self.Engine is not Chromium:
            self.skipTest("the browser's languages and media features are set through Chromium's protocol")

        def german_and_still(page):
            agent = page.evaluate("navigator.userAgent")
            page.call("Emulation.setUserAgentOverride", userAgent=agent, acceptLanguage="de-DE,de,en")
            page.call("Emulation.setEmulatedMedia", features=[{"name": "prefers-reduced-motion", "value": "reduce"}])

        game = self.open(before_load=german_and_still)
        shown = game.dump()
        self.assertEqual(shown["ui"]["level_text"], "STUFE 1")
        self.assertEqual(shown["accessibility"]["language"], "de")
        self.assertTrue(shown["accessibility"]["reduced_motion"])
        self.assertEqual(shown["accessibility"]["wave_height"], 0)  # the water lies flat
        # The address's locale stands in for the browser's list.
        game = self.open(page=PAGE + "&locale=ru")
        self.assertEqual(game.dump()["ui"]["level_text"], "УРОВЕНЬ 1")

    def test_the_page_speaks_the_games_language_before_its_first_frame(self):
        # The address, the browser's languages, and the language and caption
        # the page shows while the game's data is still on its way; the game
        # then picks the same language.
        cases = [("", ["ja-JP"], "en", "Loading…"),  # none of the game's: English
                 ("&locale=ja,de", ["pt-PT", "en"], "de", "Wird geladen…"),  # the address's before the browser's
                 ("", ["pt-PT", "en"], "pt-BR", "Carregando…")]  # the browser's, by its language
        for address, languages, language, caption in cases:
            with self.subTest(address=address, languages=languages):
                server, release = held_server()
                with server:
                    self.addCleanup(release.set)
                    browser = self.Engine(languages=languages)
                    browser.__enter__()
                    self.addCleanup(browser.__exit__, None, None, None)
                    self.page = browser.open(server.url(PAGE + address))
                    self.addCleanup(self.check_console, page=self.page)
                    shown = self.page.wait_for("""(c => c.textContent && getComputedStyle(document.getElementById('status'))
                        .display !== 'none' && [document.documentElement.lang, c.textContent])(
                        document.getElementById('caption'))""")
                    self.assertEqual(shown, [language, caption])
                    release.set()
                    running = Game(self.page).wait_until_running()
                self.assertEqual(running.get("accessibility", {}).get("language", "en"), language)

    def test_a_file_that_fails_to_load_leaves_the_stop_said_in_the_players_language(self):
        # The data is missing; the module arrives after the stop is shown and must not cover it.
        server, release = held_server(held="roller.wasm", missing="roller.data")
        stop = "Le jeu s’est arrêté\u00a0: voir la console."
        with server:
            self.addCleanup(release.set)
            browser = self.Engine()
            browser.__enter__()
            self.addCleanup(browser.__exit__, None, None, None)
            self.page = browser.open(server.url(PAGE + "&locale=fr"))
            caption = "document.getElementById('caption').textContent"
            self.page.wait_for("%s === %s" % (caption, json.dumps(stop)))
            release.set()
            self.page.wait_for("performance.getEntriesByType('resource').some(e => /roller\\.wasm$/.test(e.name))")
            time.sleep(0.5)  # the page reads the module's last bytes
            self.assertEqual(self.page.evaluate("[document.documentElement.lang, %s]" % caption), ["fr", stop])
        self.page.pump()
        self.assertIn("roller: the page could not load: Error: roller.data: HTTP 404",
                      [text for _, text in self.page.console])

    def test_the_developer_panel_saves_a_recording_the_desktop_replays_exactly_and_a_stop_offers_one(self):
        game = self.open(page=PAGE + "&dev")
        # Rolls, the level's screen, the camera framing the next level, the store
        # sliding in with its cells popping: motion worked out with sines, powers
        # and arc tangents, which the desktop must work out to the same bits.
        game.move("up")
        game.next_level(1)
        for direction in LEVEL_MOVES[1]:
            unpainted = game.dump()["level"]["unpainted"]
            game.move(direction, "key")
            game.wait_until_idle(unpainted)
        game.next_level(2)
        game.tap("StoreButton")
        game.wait_for_dump(lambda d: d["store"]["open"] and d["store"]["cells"], what="the store")
        time.sleep(1)
        game.tap("StoreCloseButton")
        game.wait_for_dump(lambda d: not d["store"]["open"], what="the store to close")
        # The panel's button, as a player presses it, with the download caught.
        self.page.evaluate("window.download = function (name, text) { window.saved = [name, text]; }")
        self.page.evaluate("document.getElementById('save-recording').click()")
        name, text = json.loads(self.page.evaluate("JSON.stringify(window.saved)"))
        self.assertRegex(name, r"^recording-\d{8}-\d{6}\.replay$")
        with tempfile.NamedTemporaryFile("w", suffix=".replay") as f:
            f.write(text)
            f.flush()
            run = subprocess.run([ROLLER, "--headless", "--replay", f.name], capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertRegex(run.stderr, r"replay: identical: \d+ frames")
        self.assertEqual(json.loads(run.stdout), json.loads(text.rsplit("\nfinal ", 1)[1]))

        # The program stops: the status line offers the session, read from its memory.
        self.page.evaluate("fail('the test stops the page')")
        self.page.evaluate("document.querySelector('#status a').click()")
        name, text = json.loads(self.page.evaluate("JSON.stringify(window.saved)"))
        self.assertRegex(name, r"^crash-\d{8}-\d{6}\.replay$")
        self.assertRegex(text, r"\ncrash \d+ the page stopped\n$")
        self.page.console[:] = [c for c in self.page.console if "the test stops the page" not in c[1]]

    def test_the_maths_gives_the_bits_of_the_native_and_arm_builds(self):
        # The portable maths' table (tests/engine/core), compiled as the page is,
        # in this browser's WebAssembly.
        browser = self.Engine(540, 960, 1)
        browser.__enter__()
        self.addCleanup(browser.__exit__, None, None, None)
        self.page = browser.open(self.server.url("tests/web/math-table.html"))
        self.addCleanup(self.check_console, page=self.page)
        self.page.wait_for("document.getElementById('out').textContent.includes(' differ')")
        out = self.page.evaluate("document.getElementById('out').textContent")
        self.assertRegex(out, r"^math-table: 0 of \d+ differ\n$", out)

    def test_a_hidden_tab_pauses_the_game(self):
        game = self.open()
        self.page.set_hidden(True)
        time.sleep(0.2)
        paused = game.dump()["frame"]
        time.sleep(0.5)
        self.assertEqual(game.dump()["frame"], paused, "frames ran while the tab was hidden")
        self.page.set_hidden(False)
        game.wait_for_dump(lambda d: d["frame"] > paused + 5, what="frames after the tab came back")


class ServerTest(unittest.TestCase):
    """scripts/serve-web: the precompressed copy a browser takes, never a stale one, nothing outside the folder."""

    def test_sends_the_copy_asked_for_and_nothing_outside_its_folder(self):
        import gzip
        import http.client

        with tempfile.TemporaryDirectory() as root:
            folder = os.path.join(root, "web")
            os.makedirs(folder)
            with open(os.path.join(root, "secret.txt"), "w") as f:
                f.write("outside")
            page = b"<!doctype html>" + b"x" * 1000
            for name, data in (("roller.html", page), ("roller.html.gz", gzip.compress(page)), ("stale.js", b"new"),
                               ("stale.js.gz", gzip.compress(b"old"))):
                with open(os.path.join(folder, name), "wb") as f:
                    f.write(data)
            os.utime(os.path.join(folder, "stale.js.gz"), (1, 1))
            with StaticServer(folder) as server:
                port = server.httpd.server_address[1]

                def get(path, encoding=None):
                    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
                    connection.request("GET", path, headers={"Accept-Encoding": encoding} if encoding else {})
                    response = connection.getresponse()
                    body = response.read()
                    connection.close()
                    return response.status, response.getheader("Content-Encoding"), body

                cases = [("/roller.html", "gzip, br", 200, "gzip", gzip.compress(page)), ("/roller.html", None, 200, None, page),
                         ("/roller.html?seed=3", "br", 200, None, page), ("/stale.js", "gzip", 200, None, b"new"),
                         ("/roller.html.gz", "gzip", 404, None, None), ("/../secret.txt", None, 404, None, None),
                         ("/%2e%2e/secret.txt", None, 404, None, None), ("/missing.js", None, 404, None, None)]
                for path, encoding, status, coding, body in cases:
                    with self.subTest(path=path, encoding=encoding):
                        got = get(path, encoding)
                        self.assertEqual(got[:2], (status, coding))
                        if body is not None:
                            self.assertEqual(gzip.decompress(got[2]) if coding else got[2], page if coding else body)


class ChromiumTest(PageTests, unittest.TestCase):
    Engine = Chromium


class FirefoxTest(PageTests, unittest.TestCase):
    Engine = Firefox


def main():
    global WEB_DIR, ROLLER
    if len(sys.argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    WEB_DIR, ROLLER = sys.argv[1], sys.argv[2]
    result = unittest.main(argv=[sys.argv[0], "-v", *sys.argv[3:]], exit=False).result
    failed = len(result.failures) + len(result.errors)
    skipped = len(result.skipped)
    print("%d passed, %d failed, %d skipped" % (result.testsRun - failed - skipped, failed, skipped))
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
