// Writable directory, search paths and crash-safe whole-file writes.
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"

namespace sp {
namespace {

constexpr char kAppDirName[] = "sugarplum/";

// An empty `dir` comes back as "/", the root, so a caller that means the current directory has to
// pass "./".
std::string withSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

// "a/b.txt" gives "a", "b.txt" gives "." and "/b.txt" gives "/", so the result can be opened as a
// directory in each case.
std::string parentOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// write() may take fewer bytes than it was offered, so the loop goes on from `done` until all are
// accepted. Empty `bytes` succeeds without a call.
bool writeAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure too; otherwise a descriptor that accepts nothing would keep the
        // loop running forever.
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A rename is durable only once the directory entry itself reaches the disk.
void syncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string desktopWritableDir(const std::string& dataDirOption) {
    if (!dataDirOption.empty()) return withSlash(dataDirOption);
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is treated as unset. The app directory is appended here and below,
    // but not to `dataDirOption`, which names the final directory itself.
    if (xdg && xdg[0] == '/') return withSlash(xdg) + kAppDirName;
    const char* home = std::getenv("HOME");
    if (home && home[0]) return withSlash(home) + ".local/share/" + kAppDirName;
    return std::string("./") + kAppDirName;
}

std::string desktopPicturesDir() {
    const char* home = std::getenv("HOME");
    const std::string homeDir = home && home[0] == '/' ? withSlash(home) : std::string("./");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string dirsFile =
        (config && config[0] == '/' ? withSlash(config) : homeDir + ".config/") + "user-dirs.dirs";
    // Lines as xdg-user-dirs writes them: XDG_PICTURES_DIR="$HOME/Pictures" (or an absolute path).
    if (const std::optional<std::string> text = Files::exists(dirsFile) ? Files::readFile(dirsFile) : std::nullopt) {
        const std::string key = "XDG_PICTURES_DIR=\"";
        // A match counts only at the start of a line, so a commented-out "#XDG_PICTURES_DIR=..."
        // is passed over and the search resumes one character later.
        for (size_t at = text->find(key); at != std::string::npos; at = text->find(key, at + 1)) {
            if (at > 0 && (*text)[at - 1] != '\n') continue;
            const size_t start = at + key.size(), end = text->find('"', start);
            // The key itself holds a quote, so when none follows `start` there can be no further
            // match either.
            if (end == std::string::npos) break;
            std::string dir = text->substr(start, end - start);
            // With HOME=/home/u, "$HOME/Pictures" becomes "/home/u/" + "Pictures". If HOME is
            // unset or relative, `homeDir` is "./", and the check below refuses the result.
            if (dir.compare(0, 6, "$HOME/") == 0) dir = homeDir + dir.substr(6);
            if (!dir.empty() && dir[0] == '/') return withSlash(dir);
        }
    }
    return homeDir + "Pictures/";
}

std::string makeTemporaryDirectory(const std::string& prefix) {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && base[0] ? base : "/tmp") + "/" + prefix + "-XXXXXX";
    // mkdtemp() overwrites the six X's in place, so `pattern` holds the real name afterwards.
    if (!mkdtemp(pattern.data())) {
        log("Files: cannot make a temporary directory %s (%s)", pattern.c_str(), std::strerror(errno));
        return std::string();
    }
    return pattern + "/";
}

// Each prefix that ends before a '/' is made in turn, then the whole: "/a/b" tries "/a" and
// "/a/b". The empty prefix before a leading '/' is skipped.
bool makeDirectories(const std::string& dir) {
    std::string path;
    size_t pos = 0;
    while (pos <= dir.size()) {
        size_t next = dir.find('/', pos);
        if (next == std::string::npos) next = dir.size();
        path = dir.substr(0, next);
        if (!path.empty() && ::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) return false;
        pos = next + 1;
    }
    // EEXIST is also what mkdir() reports when a plain file has the name, so only this test proves
    // that a directory is there. It also makes an empty `dir` return false.
    struct stat st {};
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

namespace {

// "NAME.tmp-PID-N", as replaceFile() names its temporary: the process id of its writer, or -1.
long temporaryWriter(const std::string& name) {
    // The last mark is the one replaceFile() added, even if NAME contains ".tmp-" itself:
    // "a.plist.tmp-812-3" gives 812. The two functions must agree on this format.
    const size_t mark = name.rfind(".tmp-");
    if (mark == std::string::npos || mark == 0) return -1;
    const std::string suffix = name.substr(mark + 5);
    const size_t dash = suffix.find('-');
    const auto digits = [](std::string_view text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (dash == std::string::npos || !digits(std::string_view(suffix).substr(0, dash)) ||
        !digits(std::string_view(suffix).substr(dash + 1)) || dash > 9)
        return -1;
    // The test above allows at most nine digits, which fit a `long` of any size, so stol() cannot
    // throw.
    return std::stol(suffix.substr(0, dash));
}

}  // namespace

Files::Files(const std::string& writableDir) : writable_(withSlash(writableDir)) {
    if (!makeDirectories(writable_)) {
        log("Cannot create the writable directory %s: %s", writable_.c_str(), std::strerror(errno));
        return;
    }
    removeLeftoverTemporaries();
}

// A write killed before its rename leaves its temporary behind; the file it was to replace is whole.
// Temporaries of this process may still be in flight on the writer thread and are left alone.
void Files::removeLeftoverTemporaries() const {
    std::error_code error;
    int removed = 0;
    // If the directory cannot be opened, `error` is set and the loop has no entries.
    // Subdirectories are not searched.
    for (const auto& entry : std::filesystem::directory_iterator(writable_, error)) {
        const long writer = temporaryWriter(entry.path().filename().string());
        if (writer < 0 || writer == static_cast<long>(::getpid())) continue;
        std::error_code ignored;
        if (entry.is_regular_file(ignored) && std::filesystem::remove(entry.path(), ignored)) ++removed;
    }
    if (removed > 0) log("Files: removed %d temporary file(s) a stopped write left in %s", removed, writable_.c_str());
}

void Files::addSearchPath(const std::string& dir) { searchPaths_.push_back(withSlash(dir)); }

void Files::setSearchPaths(const std::vector<std::string>& dirs) {
    searchPaths_.clear();
    for (const auto& d : dirs) addSearchPath(d);
}

std::string Files::fullPath(const std::string& name) const {
    if (name.empty()) return std::string();
    if (name[0] == '/') return exists(name) ? name : std::string();
    // The first match wins, so a file in a search path hides one of the same name in the writable
    // directory.
    for (const auto& dir : searchPaths_)
        if (exists(dir + name)) return dir + name;
    if (exists(writable_ + name)) return writable_ + name;
    return std::string();
}

// Only regular files count, also when reached through a symbolic link; a directory gives false.
bool Files::exists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> Files::readFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        log("Cannot read %s: %s", path.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    std::string out;
    char buffer[16384];
    // Reading goes on to end of file and does not rely on a size asked for beforehand. An empty
    // file gives an empty string, not nullopt.
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            log("Cannot read %s: %s", path.c_str(), std::strerror(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

bool Files::replaceFile(const std::string& path, std::string_view bytes, std::string& error) {
    static std::atomic<unsigned> counter{0};
    // The temporary sits beside its target because rename() is atomic only within one file system.
    // Process id and counter keep simultaneous writers, in other processes or threads, off each
    // other's temporaries.
    const std::string temp =
        path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const char* failedStep = nullptr;
    if (!writeAll(fd, bytes))
        failedStep = "write";
    else if (::fsync(fd) != 0)
        failedStep = "fsync";
    // Saved at once, since close() may overwrite errno. The value matters only when `failedStep`
    // is set.
    int code = errno;
    // The descriptor is closed on every path, but a close error is reported only if no earlier
    // step failed.
    if (::close(fd) != 0 && !failedStep) {
        failedStep = "close";
        code = errno;
    }
    // The rename comes after a successful fsync, so the final name never points to contents that
    // have not been flushed.
    if (!failedStep && ::rename(temp.c_str(), path.c_str()) != 0) {
        failedStep = "rename";
        code = errno;
    }
    if (!failedStep) {
        syncDirectory(parentOf(path));
        return true;
    }
    // On failure the target keeps its old contents and only the temporary is removed. The text
    // reads like "write: No space left on device".
    error = std::string(failedStep) + ": " + std::strerror(code);
    ::unlink(temp.c_str());
    return false;
}

bool Files::writeFileAtomic(const std::string& path, const std::string& bytes) {
    std::string error;
    if (replaceFile(path, bytes, error)) return true;
    log("Cannot write %s (%s)", path.c_str(), error.c_str());
    return false;
}

// Writing a file does not notify anyone by itself; observers hear of it only through this call.
void Files::reportWritten(const std::string& fullPath, bool ok) const {
    writeObservers_.notify(fullPath, ok);
}

}  // namespace sp
