// Open-URL service: the address check every backend shares, and the desktop backend (xdg-open).
#include "engine/host/url_opener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/log.h"

extern char** environ;

namespace sp {
namespace {

bool startsWithNoCase(const std::string& s, const char* prefix) {
    const size_t n = std::strlen(prefix);
    return s.size() >= n && strncasecmp(s.c_str(), prefix, n) == 0;
}

}  // namespace

bool UrlOpener::isAllowedUrl(const std::string& url) {
    size_t schemeLength = 0;
    if (startsWithNoCase(url, "https:"))
        schemeLength = 6;
    else if (startsWithNoCase(url, "mailto:"))
        schemeLength = 7;
    if (schemeLength == 0 || url.size() == schemeLength) return false;
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

bool UrlOpener::openUrl(const std::string& url) {
    UrlEvent event{url, false};
    if (isAllowedUrl(url))
        event.opened = open(url);
    else
        log("Not opening \"%s\": only https: and mailto: addresses are opened", url.c_str());
    onEvent(event);
    observers_.notify(event);
    return event.opened;
}

// posix_spawn is fork/exec without the hazards of forking a threaded process; the address is one argv
// entry, so nothing in it is ever read by a shell. It cannot start with '-': it starts with a scheme.
bool DesktopUrlOpener::open(const std::string& url) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    char* argv[] = {const_cast<char*>(program_.c_str()), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program_.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        log("Cannot start %s to open %s: %s", program_.c_str(), url.c_str(), std::strerror(spawned));
        return false;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            log("Lost track of %s opening %s: %s", program_.c_str(), url.c_str(), std::strerror(errno));
            return false;
        }
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    log("%s could not open %s (status %d)", program_.c_str(), url.c_str(),
        WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return false;
}

}  // namespace sp
