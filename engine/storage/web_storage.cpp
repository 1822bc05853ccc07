// IDBFS through Emscripten's FS: syncfs(true) loads, syncfs(false) saves; both are asynchronous.
#include "engine/storage/web_storage.h"

#include <emscripten/emscripten.h>

#include <utility>

#include "engine/core/log.h"

namespace {
std::function<void(bool)> g_ready;  // the one pending mount
}

// The ready handler is moved out and the global emptied before the call, so a handler that itself
// calls mount() does not have its new handler wiped afterwards.
extern "C" EMSCRIPTEN_KEEPALIVE void sp_web_storage_loaded(int ok) {
    if (!ok) sp::log("WebStorage: the browser's storage could not be read; starting empty");
    std::function<void(bool)> ready = std::move(g_ready);
    g_ready = nullptr;
    if (ready) ready(ok != 0);
}

// clang-format off
EM_JS(void, sp_web_storage_mount, (const char* dir), {
    const path = UTF8ToString(dir).replace(/[/]+$/, "");
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, (err) => {
        if (err) console.warn("IndexedDB load failed:", err);
        _sp_web_storage_loaded(err ? 0 : 1);
    });
});

// One sync runs at a time. If saves B and C arrive while A is running, both only set `again`, and
// the end of A starts a single further pass that covers them. The flag is cleared before syncfs
// starts, so a request made during that pass is kept.
EM_JS(void, sp_web_storage_save, (), {
    const state = Module.spStorageSave || (Module.spStorageSave = {running: false, again: false});
    if (state.running) { state.again = true; return; }
    const run = () => {
        state.running = true;
        state.again = false;
        FS.syncfs(false, (err) => {
            if (err) console.warn("IndexedDB save failed:", err);
            state.running = false;
            if (state.again) run();
            else if (Module.onStorageSaved) Module.onStorageSaved();
        });
    };
    run();
});
// clang-format on

namespace sp {

void WebStorage::mount(const std::string& dir, std::function<void(bool)> ready) {
    // Stored before mounting, because the load reports back through this global.
    g_ready = std::move(ready);
    sp_web_storage_mount(dir.c_str());
}

void WebStorage::save() { sp_web_storage_save(); }

}  // namespace sp
