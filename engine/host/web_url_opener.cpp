// window.open answers null when the browser refuses a new window: that is the "could not open".
#include "engine/host/web_url_opener.h"

#include <emscripten/emscripten.h>

// clang-format off
EM_JS(int, sp_web_open_url, (const char* url), {
    const tab = window.open(UTF8ToString(url), "_blank");
    if (!tab) return 0;
    // The opened page gets no handle back on the game's page.
    try { tab.opener = null; } catch (e) {}
    return 1;
});
// clang-format on

namespace sp {

bool WebUrlOpener::open(const std::string& url) { return sp_web_open_url(url.c_str()) != 0; }

}  // namespace sp
