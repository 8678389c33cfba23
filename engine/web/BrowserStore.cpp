#include "engine/web/BrowserStore.h"

#include <emscripten.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/PersistentData.h"

namespace engine::web {
namespace {

// Kept here because the read usually ends after Load has returned, when the caller's string may be
// gone.
std::string g_directory;
std::function<void()> g_ready;
bool g_flushFailed = false;

}  // namespace
}  // namespace engine::web

extern "C" {

// Called from the page's script once the directory has been read in.
EMSCRIPTEN_KEEPALIVE void roller_store_loaded(int ok) {
    using namespace engine;
    if (!ok)
        Log::Warning("[Storage]: the browser's store could not be read; settings and saves last only for this visit");
    PersistentData::Open(web::g_directory);
    PersistentData::SetOnFileCommitted(&web::BrowserStore::Flush);
    // Emptied before the call, so the callback runs at most once per Load and its captures are
    // freed afterwards.
    if (auto ready = std::exchange(web::g_ready, nullptr)) ready();
}

// Called from the page's script after each write-back.
EMSCRIPTEN_KEEPALIVE void roller_store_flushed(int ok) {
    using namespace engine;
    // Once is enough: the next save tries again anyway.
    if (!ok && !web::g_flushFailed)
        Log::Error("[Storage]: the browser's store refused a write; progress may not survive a reload");
    // A success resets this, so a later run of failures is logged once again.
    web::g_flushFailed = !ok;
}

}  // extern "C"

// clang-format off
EM_JS(void, roller_store_mount, (const char* directory), {
    var path = UTF8ToString(directory);
    try {
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
        // The page's own: the in-memory file system makes folders open to all.
        FS.chmod(path, 448 /* 0700 */);
    } catch (e) {
        console.warn("[Storage]: " + e);
        _roller_store_loaded(0);
        return;
    }
    FS.syncfs(true, function (error) { _roller_store_loaded(error ? 0 : 1); });
});

EM_JS(void, roller_store_write_back, (), {
    // Written back once the frame's saves are done (a save of several files
    // commits each in turn), one write-back at a time. A write-back that
    // fails while files change under it (one removed between its listing
    // and its copy) is tried again; only a second failure in a row counts.
    var store = Module.rollerStore ||
        (Module.rollerStore = { busy: false, again: false, queued: false, failures: 0 });
    var run = function () {
        store.queued = false;
        store.busy = true;
        store.again = false;
        FS.syncfs(false, function (error) {
            store.busy = false;
            store.failures = error ? store.failures + 1 : 0;
            if (error && store.failures < 2) store.again = true;
            else _roller_store_flushed(error ? 0 : 1);
            if (store.again) schedule();
        });
    };
    var schedule = function () {
        if (store.busy) {
            store.again = true;
        } else if (!store.queued) {
            store.queued = true;
            setTimeout(run, 0);
        }
    };
    schedule();
});
// clang-format on

namespace engine::web {

void BrowserStore::Load(const std::string& directory, std::function<void()> ready) {
    g_directory = directory;
    g_ready = std::move(ready);
    roller_store_mount(directory.c_str());
}

void BrowserStore::Flush() { roller_store_write_back(); }

}  // namespace engine::web
