"""What the two browser drivers (devtools.py, marionette.py) share: their
error, waiting for the port a browser opens, ending its process, and the
page calls made of a driver's own evaluate() and screenshot data."""

import base64
import io
import os
import subprocess
import time

from PIL import Image  # Debian's python3-pil


class DriverError(Exception):
    pass


def wait_for_port_file(process, path, timeout, what, log_tail, interval=0.05):
    """The port a browser writes into the first line of `path` once it listens."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if process.poll() is not None:
            raise DriverError("%s exited with %s:\n%s" % (what, process.returncode, log_tail()))
        try:
            with open(path) as f:
                port = f.readline().strip()
            if port:
                return int(port)
        except FileNotFoundError:
            pass
        time.sleep(interval)
    raise DriverError("%s did not write its port into %s:\n%s" % (what, os.path.basename(path), log_tail()))


def stop(process):
    """Ends a process still running: asked first, killed after ten seconds."""
    if process and process.poll() is None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def png_image(data):
    """A base64 PNG as an RGB image."""
    return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")


class Page:
    """A tab's calls made of the driver's `evaluate`, `console`, `timeout`
    and `_reload_document`."""

    def reload(self):
        """Reloads the tab and returns once the new document is there."""
        self.evaluate("window.__driverOldDocument = true")
        self._reload_document()
        self.wait_for("!window.__driverOldDocument && document.readyState !== 'loading'")

    def wait_for(self, expression, timeout=None, interval=0.05):
        """Polls `expression` until it is truthy; returns its value."""
        deadline = time.monotonic() + (timeout or self.timeout)
        while time.monotonic() < deadline:
            try:
                value = self.evaluate(expression)
            except DriverError:
                value = None  # a document on its way in or out
            if value:
                return value
            time.sleep(interval)
        raise DriverError("timed out waiting for: %s\nconsole:\n%s" %
                          (expression, "\n".join("%s: %s" % c for c in self.console[-20:])))

    def set_hidden(self, hidden):
        """The tab as hidden (or shown again) as far as the page can tell."""
        self.evaluate("""(() => {Object.defineProperty(document, 'hidden', {value: %s, configurable: true});
            Object.defineProperty(document, 'visibilityState', {value: '%s', configurable: true});
            document.dispatchEvent(new Event('visibilitychange'));})()""" % (
            "true" if hidden else "false", "hidden" if hidden else "visible"))
