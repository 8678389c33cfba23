"""Headless Chromium driven through the DevTools protocol, on 127.0.0.1 only.

    with Chromium(540, 960) as browser:
        page = browser.open("http://127.0.0.1:8000/roller.html")
        page.evaluate("document.title")

Each browser has a fresh profile of its own, removed when it closes. The
page's console, uncaught exceptions and the browser's own messages about it
(interventions, deprecations) are kept as (level, text) in `page.console`.
"""

import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket  # Debian's python3-websocket

from driver import DriverError, Page, png_image, stop, wait_for_port_file

# Software GL that runs WebGL 2 without a GPU or a display.
CHROMIUM_FLAGS = [
    "--headless=new",
    "--use-gl=angle",
    "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--no-first-run",
    "--disable-quic",
    "--no-default-browser-check",
    "--remote-debugging-address=127.0.0.1",
    "--remote-debugging-port=0",
]

KEYS = {"up": ("ArrowUp", 38), "down": ("ArrowDown", 40), "left": ("ArrowLeft", 37), "right": ("ArrowRight", 39),
        "escape": ("Escape", 27)}


class Chromium:
    """One headless Chromium: a viewport of `width` x `height` CSS pixels at
    `density` device pixels each, a touch screen when `touch`, the browser's
    `languages` (best first) in place of its own where given."""

    name = "chromium"

    def __init__(self, width=540, height=960, density=1, touch=True, timeout=30.0, languages=None):
        self.width, self.height, self.density, self.touch, self.timeout = width, height, density, touch, timeout
        self.languages = languages
        self.profile = tempfile.mkdtemp(prefix="roller-chromium-")
        self._process = None
        self._log = None
        self._pages = []

    @staticmethod
    def available():
        return shutil.which("chromium") is not None

    def __enter__(self):
        flags = CHROMIUM_FLAGS + ["--user-data-dir=" + self.profile, "--window-size=%d,%d" % (self.width, self.height)]
        # Chromium's sandbox refuses to start as root; elsewhere it stays on.
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        self._log = open(os.path.join(self.profile, "chromium.log"), "wb")
        self._process = subprocess.Popen(["chromium", *flags, "about:blank"], stdout=self._log,
                                         stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        self._port = self._wait_for_port()
        return self

    def __exit__(self, *exc):
        for page in self._pages:
            page.close()
        stop(self._process)
        if self._log:
            self._log.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    def log_tail(self, lines=20):
        with open(os.path.join(self.profile, "chromium.log"), "rb") as f:
            return b"\n".join(f.read().splitlines()[-lines:]).decode(errors="replace")

    def _wait_for_port(self):
        # Chromium writes the port it chose into the profile once it listens.
        return wait_for_port_file(self._process, os.path.join(self.profile, "DevToolsActivePort"), self.timeout,
                                  "chromium", self.log_tail)

    def open(self, url):
        """The browser's first tab, navigated to `url`."""
        with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % self._port, timeout=self.timeout) as r:
            pages = [t for t in json.load(r) if t.get("type") == "page"]
        if not pages:
            raise DriverError("chromium has no page open")
        page = ChromiumPage(pages[0]["webSocketDebuggerUrl"], self.timeout)
        self._pages.append(page)
        page.call("Emulation.setDeviceMetricsOverride", width=self.width, height=self.height,
                  deviceScaleFactor=self.density, mobile=False)
        if self.touch:
            page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        if self.languages:
            page.call("Emulation.setUserAgentOverride", userAgent=page.evaluate("navigator.userAgent"),
                      acceptLanguage=",".join(self.languages))
        page.navigate(url)
        return page


class ChromiumPage(Page):
    """One tab: protocol calls in order, events kept until asked for."""

    def __init__(self, ws_url, timeout):
        self._ws = websocket.create_connection(ws_url, timeout=timeout, suppress_origin=True)
        self._next_id = 0
        self.timeout = timeout
        self.console = []  # (level, text): "log", "info", "warning", "error"
        for domain in ("Page", "Runtime", "Log"):
            self.call(domain + ".enable")

    def close(self):
        self._ws.close()

    def call(self, method, **params):
        self._next_id += 1
        ident = self._next_id
        self._ws.send(json.dumps({"id": ident, "method": method, "params": params}))
        while True:
            message = json.loads(self._ws.recv())
            if message.get("id") == ident:
                if "error" in message:
                    raise DriverError("%s: %s" % (method, message["error"].get("message")))
                return message.get("result", {})
            self._keep(message)

    def _keep(self, message):
        method, params = message.get("method"), message.get("params", {})
        if method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", []))
            level = {"warning": "warning", "error": "error", "assert": "error", "info": "info"}.get(params["type"], "log")
            self.console.append((level, text))
        elif method == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text", "")
            self.console.append(("error", "uncaught: " + text))
        elif method == "Log.entryAdded":
            entry = params["entry"]
            level = {"verbose": "log"}.get(entry["level"], entry["level"])
            self.console.append((level, "%s: %s" % (entry.get("source", "browser"), entry.get("text", ""))))

    def pump(self):
        """Reads the events sent so far."""
        self.evaluate("1")

    def navigate(self, url):
        self.call("Page.navigate", url=url)

    def _reload_document(self):
        self.call("Page.reload", ignoreCache=True)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            raise DriverError("%s: %s" % (expression, text))
        return result["result"].get("value")

    def screenshot(self):
        """What the tab shows now, as an RGB image in device pixels."""
        return png_image(self.call("Page.captureScreenshot", format="png")["data"])

    # Input, in CSS pixels of the page.
    def _touch(self, kind, x=None, y=None):
        points = [] if x is None else [{"x": x, "y": y, "id": 1}]
        self.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def swipe(self, x0, y0, x1, y1, steps=6, frame=1 / 60):
        """One finger down at (x0, y0), dragged to (x1, y1) over `steps` frames, lifted."""
        self._touch("touchStart", x0, y0)
        for i in range(1, steps + 1):
            time.sleep(frame)
            t = i / steps
            self._touch("touchMove", x0 + (x1 - x0) * t, y0 + (y1 - y0) * t)
        time.sleep(frame)
        self._touch("touchEnd")

    def tap(self, x, y):
        self._touch("touchStart", x, y)
        time.sleep(1 / 30)
        self._touch("touchEnd")

    def mouse_drag(self, x0, y0, x1, y1, steps=6, frame=1 / 60):
        """The mouse moved to (x0, y0), pressed, dragged to (x1, y1) over `steps` frames, released."""
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x0, y=y0)
        time.sleep(frame)
        self.call("Input.dispatchMouseEvent", type="mousePressed", x=x0, y=y0, button="left", buttons=1, clickCount=1)
        for i in range(1, steps + 1):
            time.sleep(frame)
            t = i / steps
            self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x0 + (x1 - x0) * t, y=y0 + (y1 - y0) * t,
                      button="left", buttons=1)
        self.call("Input.dispatchMouseEvent", type="mouseReleased", x=x1, y=y1, button="left", buttons=0, clickCount=1)

    def key(self, name):
        """One press and release of a key by its name in KEYS."""
        key, code = KEYS[name]
        for kind in ("rawKeyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", type=kind, key=key, code=key, windowsVirtualKeyCode=code,
                      nativeVirtualKeyCode=code)
            time.sleep(1 / 30)
