// A small disk for tests of a full disk: a tmpfs of a few hundred KiB mounted over a directory in a
// mount namespace of the calling process alone, so nothing outside it sees the mount. Call it in a
// forked child (the mount goes when the child exits); as root the namespace is a plain one, otherwise
// a user namespace of one's own where the kernel allows it.
//
//   if (!sp::test::mountSmallDisk(dir, 512)) _exit(kSkipped);   // not allowed here
//   sp::test::DiskFiller filler(dir + "filler");
//   filler.fill();       // not one more byte fits
//   filler.release();    // the space is back
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace sp::test {

inline bool writeWhole(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0) return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

inline bool mountSmallDisk(const std::string& dir, int kib) {
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        writeWhole("/proc/self/setgroups", "deny");
        if (!writeWhole("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !writeWhole("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    }
    // Mounts made from here on stay in this namespace.
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    const std::string options = "size=" + std::to_string(kib) + "k";
    return ::mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

// Takes every byte left on the disk of `path`, and gives them back.
class DiskFiller {
public:
    explicit DiskFiller(std::string path) : path_(std::move(path)) {}
    ~DiskFiller() { release(); }

    // Writes until the disk is full; the bytes it took.
    size_t fill() {
        const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0) return 0;
        size_t taken = 0;
        const std::string block(4096, 'f');
        for (size_t chunk = block.size(); chunk > 0; chunk /= 2)
            for (ssize_t n; (n = ::write(fd, block.data(), chunk)) > 0;) taken += static_cast<size_t>(n);
        ::close(fd);
        return taken;
    }
    void release() { ::unlink(path_.c_str()); }

private:
    std::string path_;
};

// The exit code of a child that found it may not mount here.
constexpr int kSmallDiskSkipped = 77;

}  // namespace sp::test
