"""Headless Chromium driven through the DevTools protocol, and a static file
server for the page, both on 127.0.0.1 only.

    with StaticServer("build-web") as server, Browser() as browser:
        page = browser.open(server.url("roller.html"))
        page.evaluate("document.title")
"""

import base64
import functools
import http.server
import io
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time

import websocket  # Debian's python3-websocket
from PIL import Image  # Debian's python3-pil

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


class DevToolsError(Exception):
    pass


class StaticServer:
    """Serves one folder on 127.0.0.1 at a free port, from a thread."""

    def __init__(self, folder):
        handler = functools.partial(_QuietHandler, directory=os.path.abspath(folder))
        self._httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self._thread = threading.Thread(target=self._httpd.serve_forever, daemon=True)

    def url(self, path):
        return "http://127.0.0.1:%d/%s" % (self._httpd.server_address[1], path)

    def __enter__(self):
        self._thread.start()
        return self

    def __exit__(self, *exc):
        self._httpd.shutdown()
        self._httpd.server_close()


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass

    def end_headers(self):
        # Every load reads the build as it is now.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()


class Browser:
    """One headless Chromium with a fresh profile, removed when done."""

    def __init__(self, width=540, height=960, timeout=30.0):
        self.width, self.height, self.timeout = width, height, timeout
        self.profile = tempfile.mkdtemp(prefix="roller-chromium-")
        self._process = None
        self._log = None

    def __enter__(self):
        flags = CHROMIUM_FLAGS + [
            "--user-data-dir=" + self.profile,
            "--window-size=%d,%d" % (self.width, self.height),
        ]
        # Chromium's sandbox refuses to start as root; elsewhere it stays on.
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        self._log = open(os.path.join(self.profile, "chromium.log"), "wb")
        self._process = subprocess.Popen(
            ["chromium", *flags, "about:blank"], stdout=self._log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL
        )
        self._port = self._wait_for_port()
        return self

    def __exit__(self, *exc):
        if self._process and self._process.poll() is None:
            self._process.terminate()
            try:
                self._process.wait(10)
            except subprocess.TimeoutExpired:
                self._process.kill()
                self._process.wait()
        if self._log:
            self._log.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    def log_tail(self, lines=20):
        with open(os.path.join(self.profile, "chromium.log"), "rb") as f:
            return b"\n".join(f.read().splitlines()[-lines:]).decode(errors="replace")

    def _wait_for_port(self):
        # Chromium writes the port it chose into the profile once it listens.
        path = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + self.timeout
        while time.monotonic() < deadline:
            if self._process.poll() is not None:
                raise DevToolsError("chromium exited with %s:\n%s" % (self._process.returncode, self.log_tail()))
            try:
                with open(path) as f:
                    port = f.readline().strip()
                if port:
                    return int(port)
            except FileNotFoundError:
                pass
            time.sleep(0.05)
        raise DevToolsError("chromium did not open its DevTools port:\n" + self.log_tail())

    def _targets(self):
        import urllib.request

        with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % self._port, timeout=self.timeout) as r:
            return json.load(r)

    def open(self, url):
        """The browser's first tab, navigated to `url`."""
        pages = [t for t in self._targets() if t.get("type") == "page"]
        if not pages:
            raise DevToolsError("chromium has no page open")
        page = Page(pages[0]["webSocketDebuggerUrl"], self.timeout)
        # The page's viewport is exactly the phone-sized window, one pixel per CSS pixel.
        page.call("Emulation.setDeviceMetricsOverride", width=self.width, height=self.height,
                  deviceScaleFactor=1, mobile=False)
        page.navigate(url)
        return page


class Page:
    """One tab: protocol calls in order, events kept until asked for."""

    def __init__(self, ws_url, timeout):
        self._ws = websocket.create_connection(ws_url, timeout=timeout, suppress_origin=True)
        self._next_id = 0
        self.timeout = timeout
        self.events = []
        self.console = []
        self.call("Page.enable")
        self.call("Runtime.enable")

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
                    raise DevToolsError("%s: %s" % (method, message["error"].get("message")))
                return message.get("result", {})
            self._keep(message)

    def _keep(self, message):
        method = message.get("method")
        if method == "Runtime.consoleAPICalled":
            args = message["params"].get("args", [])
            self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
        elif method:
            self.events.append(message)

    def navigate(self, url):
        self.events.clear()
        self.call("Page.navigate", url=url)

    def reload(self):
        """Reloads the tab and returns once the new document is there."""
        self.events.clear()
        self.evaluate("window.__devtoolsOldDocument = true")
        self.call("Page.reload", ignoreCache=True)
        self.wait_for("!window.__devtoolsOldDocument && document.readyState !== 'loading'")

    def evaluate(self, expression, await_promise=False):
        result = self.call(
            "Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=await_promise
        )
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            raise DevToolsError("%s: %s" % (expression, text))
        return result["result"].get("value")

    def wait_for(self, expression, timeout=None, interval=0.05):
        """Polls `expression` until it is truthy; returns its value."""
        deadline = time.monotonic() + (timeout or self.timeout)
        while time.monotonic() < deadline:
            try:
                value = self.evaluate(expression)
            except DevToolsError:
                value = None  # a document on its way in or out
            if value:
                return value
            time.sleep(interval)
        raise DevToolsError("timed out waiting for: %s\nconsole:\n%s" % (expression, "\n".join(self.console[-20:])))

    def screenshot(self):
        """What the tab shows now, as an RGB image."""
        data = self.call("Page.captureScreenshot", format="png")["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def touch(self, kind, x=None, y=None):
        points = [] if x is None else [{"x": x, "y": y, "id": 1}]
        self.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def swipe(self, x0, y0, x1, y1, steps=6, frame=1 / 60):
        """One finger down at (x0, y0), dragged to (x1, y1) over `steps` frames, lifted."""
        self.touch("touchStart", x0, y0)
        for i in range(1, steps + 1):
            time.sleep(frame)
            t = i / steps
            self.touch("touchMove", x0 + (x1 - x0) * t, y0 + (y1 - y0) * t)
        time.sleep(frame)
        self.touch("touchEnd")

    def tap(self, x, y):
        self.touch("touchStart", x, y)
        time.sleep(1 / 30)
        self.touch("touchEnd")

    def mouse_drag(self, x0, y0, x1, y1, steps=6, frame=1 / 60):
        """The mouse moved to (x0, y0), pressed, dragged to (x1, y1) over `steps` frames, released."""
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x0, y=y0)
        time.sleep(frame)
        self.call("Input.dispatchMouseEvent", type="mousePressed", x=x0, y=y0, button="left", clickCount=1)
        for i in range(1, steps + 1):
            time.sleep(frame)
            t = i / steps
            self.call(
                "Input.dispatchMouseEvent", type="mouseMoved", x=x0 + (x1 - x0) * t, y=y0 + (y1 - y0) * t,
                button="left", buttons=1,
            )
        self.call("Input.dispatchMouseEvent", type="mouseReleased", x=x1, y=y1, button="left", clickCount=1)
