#!/usr/bin/python3
"""Proves that the browser tests fail on pages a player would find broken:
makes each broken copy of a web build below in a folder of its own, runs
the browser tests on it and reports which failed. A copy that passes them
all is a hole in the tests, and this script then fails.

    broken_copies.py WEB_BUILD_DIR NATIVE_ROLLER [COPY ...] [-- unittest options]

    (copies: blank-canvas, mirrored-touch, skin-not-kept, console-error, english-page,
     stop-covered)
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

# Each copy: what is broken, the page's text before and after, and the
# tests that have to catch it.
COPIES = {
    "blank-canvas": (
        "the canvas goes blank nine seconds after the page loads",
        "</body>", "<script>setTimeout(function () { Module.canvas.style.visibility = 'hidden'; }, 9000);</script>"
                   "</body>",
        ["test_level_one_by_touch_with_the_picture_watched_through_a_reload"]),
    "mirrored-touch": (
        "touches reach the game mirrored left for right",
        "</body>", """<script>
(function () {
  var canvas = document.getElementById("canvas");
  var mirror = function (list) {
    var r = canvas.getBoundingClientRect();
    return Array.prototype.map.call(list, function (t) {
      return new Touch({identifier: t.identifier, target: canvas, clientX: r.left + r.right - t.clientX,
                        clientY: t.clientY, pageX: r.left + r.right - t.pageX, pageY: t.pageY});
    });
  };
  ["touchstart", "touchmove", "touchend", "touchcancel"].forEach(function (type) {
    canvas.addEventListener(type, function (e) {
      if (e.mirrored) return;
      e.stopImmediatePropagation();
      var copy = new TouchEvent(type, {touches: mirror(e.touches), targetTouches: mirror(e.targetTouches),
                                       changedTouches: mirror(e.changedTouches), bubbles: true, cancelable: true});
      copy.mirrored = true;
      canvas.dispatchEvent(copy);
    }, true);
  });
})();
</script></body>""",
        ["test_four_directions_by_touch_mouse_and_arrow_keys"]),
    "skin-not-kept": (
        "the store's record is dropped whenever the page reads its saves back",
        "locateFile: function (path) { return path; },",
        """locateFile: function (path) { return path; },
    preRun: [function () {
      var syncfs = FS.syncfs;
      FS.syncfs = function (populate, done) {
        syncfs.call(FS, populate, function (error) {
          if (populate) FS.readdir("/roller").forEach(function (name) {
            if (/^Store/.test(name)) FS.unlink("/roller/" + name);
          });
          done(error);
        });
      };
    }],""",
        ["test_coins_keys_owned_skins_and_the_world_survive_a_reload"]),
    "console-error": (
        "the page writes an error to the console a second after its first frame",
        "onFirstFrame: function () {",
        "onFirstFrame: function () { setTimeout(function () { console.error('roller: a broken page'); }, 1000);",
        ["test_a_hidden_tab_pauses_the_game", "test_level_one_by_touch_with_the_picture_watched_through_a_reload"]),
    "english-page": (
        "the page's own texts stay English whatever the player's language",
        "document.documentElement.lang = pageLanguage;",
        "pageLanguage = \"en\"; document.documentElement.lang = pageLanguage;",
        ["test_the_page_speaks_the_games_language_before_its_first_frame"]),
    "stop-covered": (
        "the loading caption covers the stop when a file fails while another still arrives",
        "if (!stopped) show(pageText(\"page.loading\")", "show(pageText(\"page.loading\")",
        ["test_a_file_that_fails_to_load_leaves_the_stop_said_in_the_players_language"]),
}


def make_copy(source, folder, before, after):
    shutil.copytree(source, folder, ignore=shutil.ignore_patterns("sdl2", "CMakeFiles", "*.o", "*.a"))
    path = os.path.join(folder, "roller.html")
    with open(path, encoding="utf-8") as f:
        page = f.read()
    if before not in page:
        raise SystemExit("broken_copies: roller.html has no %r to break" % before)
    with open(path, "w", encoding="utf-8") as f:
        f.write(page.replace(before, after, 1))
    for suffix in (".gz", ".br"):  # the server would send the unbroken page
        if os.path.exists(path + suffix):
            os.remove(path + suffix)


def main():
    args = sys.argv[1:]
    extra = []
    if "--" in args:
        extra = args[args.index("--") + 1:]
        args = args[:args.index("--")]
    if len(args) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    web, roller, names = args[0], args[1], args[2:] or list(COPIES)
    holes = 0
    for name in names:
        what, before, after, tests = COPIES[name]
        with tempfile.TemporaryDirectory(prefix="roller-broken-") as tmp:
            folder = os.path.join(tmp, "web")
            make_copy(web, folder, before, after)
            selected = ["ChromiumTest." + t for t in tests] + ["FirefoxTest." + t for t in tests]
            run = subprocess.run([sys.executable, os.path.join(HERE, "browser_test.py"), folder, roller, *selected,
                                  *extra], capture_output=True, text=True)
        failed = sorted(set(re.findall(r"^(?:FAIL|ERROR): (\w+) \(__main__\.(\w+)", run.stderr, re.M)))
        caught = run.returncode != 0
        holes += not caught
        print("%-15s %s: %s" % (name, what, "caught by " + ", ".join("%s.%s" % (c, t) for t, c in failed)
                                if caught else "NOT CAUGHT"), flush=True)
    print("%d passed, %d failed" % (len(names) - holes, holes))
    return 1 if holes else 0


if __name__ == "__main__":
    sys.exit(main())
