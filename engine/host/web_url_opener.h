// The open-URL service of the web build: the address opens in a new browser tab or the mail program.
//
//   sp::WebUrlOpener urls;
//   engine.setUrls(&urls);
//   urls.openUrl("https://play.google.com/store/apps/details?id=...");   // false: a popup blocker said no
#pragma once

#include "engine/host/url_opener.h"

namespace sp {

class WebUrlOpener final : public UrlOpener {
private:
    bool open(const std::string& url) override;
};

}  // namespace sp
