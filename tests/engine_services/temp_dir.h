// A fresh directory under $TMPDIR (or /tmp) for one test, removed with everything in it afterwards.
//
//   sp::test::TempDir dir;
//   sp::Files files(dir.path());            // path() ends with '/'
//   std::string f = dir.file("settings.sqlite");
//   sp::test::namesIn(dir.path());          // {"settings.sqlite"}: what a write left behind
#pragma once

#include <dirent.h>
#include <ftw.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/storage/files.h"

namespace sp::test {

class TempDir {
public:
    TempDir() : path_(makeTemporaryDirectory("sp-test")) {
        if (path_.empty()) std::abort();
    }
    ~TempDir() {
        nftw(path_.c_str(), [](const char* p, const struct stat*, int, struct FTW*) { return std::remove(p); },
             16, FTW_DEPTH | FTW_PHYS);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};

// The names of the entries in `dir`, hidden ones left out, in directory order.
inline std::vector<std::string> namesIn(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') names.push_back(e->d_name);
        closedir(d);
    }
    return names;
}

}  // namespace sp::test
