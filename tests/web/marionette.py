"""Firefox ESR under Xvfb, driven through its Marionette protocol, on
127.0.0.1 only; the same page interface as devtools.ChromiumPage.

    with Firefox(540, 960) as browser:
        page = browser.open("http://127.0.0.1:8000/roller.html")

Each browser has a fresh profile and an X display of its own (WebGL needs
one: Mesa's software GL then draws it). Console calls reach Firefox's
standard output, where they are read into `page.console` as (level, text).
"""

import json
import os
import re
import shutil
import socket
import subprocess
import tempfile
import threading
import time

from driver import DriverError, Page, png_image, stop, wait_for_port_file

PREFS = {
    "marionette.port": 0,  # a free port, written to MarionetteActivePort in the profile
    "devtools.console.stdout.content": True,
    "dom.w3c_touch_events.enabled": 1,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.page": 0,
    "browser.aboutwelcome.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.disabledForTesting": True,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "extensions.update.enabled": False,
    "app.normandy.enabled": False,
    "webgl.force-enabled": True,
    # The browser's own experiments and studies: their fetches fail offline, noisily.
    "messaging-system.rsexperimentloader.enabled": False,
    "app.shield.optoutstudies.enabled": False,
    "browser.discovery.enabled": False,
    "messaging-system.log": "off",
}

# W3C key values of the keys the game takes.
KEYS = {"up": "\ue013", "down": "\ue015", "left": "\ue012", "right": "\ue014", "escape": "\ue00c"}
# "console.error: roller: ..." as Firefox prints a page's console calls.
CONSOLE_LINE = re.compile(r"^console\.(log|info|warn|error|debug|assert): (.*)$")
LEVELS = {"warn": "warning", "assert": "error", "debug": "log"}


class Firefox:
    name = "firefox"
    binary = "firefox-esr"

    def __init__(self, width=540, height=960, density=1, touch=True, timeout=60.0, languages=None):
        self.width, self.height, self.density, self.touch, self.timeout = width, height, density, touch, timeout
        self.languages = languages  # the browser's, best first, in place of its own
        self.profile = tempfile.mkdtemp(prefix="roller-firefox-")
        self._xvfb = self._process = self._sock = None
        self.console = []
        self._output = []

    @classmethod
    def available(cls):
        return shutil.which(cls.binary) is not None and shutil.which("Xvfb") is not None

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _start(self):
        prefs = dict(PREFS, **{"layout.css.devPixelsPerPx": "%g" % self.density})
        if self.languages:
            prefs["intl.accept_languages"] = ",".join(self.languages)
        with open(os.path.join(self.profile, "user.js"), "w") as f:
            for key, value in prefs.items():
                f.write("user_pref(%s, %s);\n" % (json.dumps(key), json.dumps(value)))
        # A display big enough for the window at its density, the number Xvfb picks.
        read, write = os.pipe()
        size = "%dx%dx24" % (int(self.width * self.density) + 200, int(self.height * self.density) + 300)
        self._xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", size, "-nolisten", "tcp"],
                                      pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            display = f.readline().strip()
        if not display:
            raise DriverError("Xvfb did not start")
        env = dict(os.environ, DISPLAY=":" + display, MOZ_CRASHREPORTER_DISABLE="1")
        for name in ("WAYLAND_DISPLAY", "MOZ_HEADLESS"):
            env.pop(name, None)
        self._process = subprocess.Popen(
            [self.binary, "--marionette", "--no-remote", "--new-instance", "--profile", self.profile, "about:blank"],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, env=env)
        threading.Thread(target=self._read_output, daemon=True).start()
        self._sock = socket.create_connection(("127.0.0.1", self._wait_for_port()), timeout=self.timeout)
        self._buffer = b""
        self._next_id = 0
        self._read_message()  # the server's greeting
        self.call("WebDriver:NewSession", capabilities={"alwaysMatch": {"acceptInsecureCerts": False}})

    def __exit__(self, *exc):
        if self._sock:
            try:
                self.call("Marionette:Quit", flags=["eForceQuit"])
            except (OSError, DriverError):
                pass
            self._sock.close()
        for process in (self._process, self._xvfb):
            stop(process)
        shutil.rmtree(self.profile, ignore_errors=True)

    def _read_output(self):
        for raw in self._process.stdout:
            line = raw.decode(errors="replace").rstrip("\n")
            self._output.append(line)
            match = CONSOLE_LINE.match(line)
            if match:
                level = LEVELS.get(match.group(1), match.group(1))
                self.console.append((level, match.group(2).strip('"')))
            # The browser's own scripts report there too: only the page's count.
            elif line.startswith("JavaScript error: http://127.0.0.1"):
                self.console.append(("error", line))
            elif line.startswith("JavaScript warning: http://127.0.0.1"):
                self.console.append(("warning", line))

    def log_tail(self, lines=20):
        return "\n".join(self._output[-lines:])

    def _wait_for_port(self):
        return wait_for_port_file(self._process, os.path.join(self.profile, "MarionetteActivePort"), self.timeout,
                                  "firefox", self.log_tail, interval=0.1)

    # The protocol: "length:json" packets; a command is [0, id, name, params],
    # its answer [1, id, error, result].
    def _read_message(self):
        while b":" not in self._buffer:
            self._recv()
        length, rest = self._buffer.split(b":", 1)
        while len(rest) < int(length):
            self._buffer = length + b":" + rest
            self._recv()
            length, rest = self._buffer.split(b":", 1)
        self._buffer = rest[int(length):]
        return json.loads(rest[:int(length)])

    def _recv(self):
        data = self._sock.recv(1 << 20)
        if not data:
            raise DriverError("firefox closed the Marionette connection:\n" + self.log_tail())
        self._buffer += data

    def call(self, name, **params):
        self._next_id += 1
        body = json.dumps([0, self._next_id, name, params]).encode()
        self._sock.sendall(str(len(body)).encode() + b":" + body)
        while True:
            message = self._read_message()
            if message[0] == 1 and message[1] == self._next_id:
                if message[2]:
                    raise DriverError("%s: %s" % (name, message[2].get("message", message[2])))
                return message[3]

    def open(self, url):
        page = FirefoxPage(self)
        # The window sized so that its viewport is the phone's, in CSS pixels.
        self.call("WebDriver:SetWindowRect", x=0, y=0, width=self.width + 100, height=self.height + 200)
        inner = page.evaluate("[window.outerWidth - window.innerWidth, window.outerHeight - window.innerHeight]")
        self.call("WebDriver:SetWindowRect", x=0, y=0, width=self.width + inner[0], height=self.height + inner[1])
        page.navigate(url)
        return page


class FirefoxPage(Page):
    def __init__(self, browser):
        self.browser = browser
        self.timeout = browser.timeout
        self.console = browser.console

    def close(self):
        pass

    def pump(self):
        time.sleep(0.05)

    def navigate(self, url):
        self.browser.call("WebDriver:Navigate", url=url)

    def _reload_document(self):
        self.browser.call("WebDriver:Refresh")

    def evaluate(self, expression):
        try:
            result = self.browser.call("WebDriver:ExecuteScript", script="return (%s);" % expression, args=[])
        except DriverError as e:
            raise DriverError("%s: %s" % (expression, e))
        return result.get("value")

    def screenshot(self):
        return png_image(self.browser.call("WebDriver:TakeScreenshot", full=False)["value"])

    def _pointer(self, kind, moves):
        actions = []
        for i, (x, y) in enumerate(moves):
            actions.append({"type": "pointerMove", "x": int(round(x)), "y": int(round(y)), "origin": "viewport",
                            "duration": 0 if i == 0 else 16})
            if i == 0:
                actions.append({"type": "pointerDown", "button": 0})
        actions.append({"type": "pause", "duration": 16})
        actions.append({"type": "pointerUp", "button": 0})
        self.browser.call("WebDriver:PerformActions", actions=[
            {"type": "pointer", "id": kind, "parameters": {"pointerType": kind}, "actions": actions}])
        self.browser.call("WebDriver:ReleaseActions")

    def swipe(self, x0, y0, x1, y1, steps=6):
        self._pointer("touch", [(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps) for i in range(steps + 1)])

    def tap(self, x, y):
        self._pointer("touch", [(x, y)])

    def mouse_drag(self, x0, y0, x1, y1, steps=6):
        self._pointer("mouse", [(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps) for i in range(steps + 1)])

    def key(self, name):
        value = KEYS[name]
        self.browser.call("WebDriver:PerformActions", actions=[{"type": "key", "id": "keyboard", "actions": [
            {"type": "keyDown", "value": value}, {"type": "pause", "duration": 30}, {"type": "keyUp", "value": value}]}])
        self.browser.call("WebDriver:ReleaseActions")
