// A Blob of the file's bytes behind a temporary link that is clicked once; the page's own handler
// (Module.onDownload) sees each offer too, which is how the browser check collects the pictures.
#include "engine/platform/web_download.h"

#include <emscripten/emscripten.h>

#include "engine/core/log.h"

// clang-format off
EM_JS(int, sp_web_offer_download, (const char* file), {
    const path = UTF8ToString(file);
    let bytes;
    try { bytes = FS.readFile(path); } catch (e) { return 0; }
    const name = path.substring(path.lastIndexOf("/") + 1);
    if (Module.onDownload) Module.onDownload(name, bytes);
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], {type: "image/png"}));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    return 1;
});
// clang-format on

namespace sp {

bool offerDownload(const std::string& path) {
    if (sp_web_offer_download(path.c_str())) return true;
    log("Download: %s cannot be read", path.c_str());
    return false;
}

}  // namespace sp
