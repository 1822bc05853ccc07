// Files: the writable directory, resource search paths, existence tests and whole-file reads and writes.
//
//   sp::Files files(sp::desktopWritableDir(dataDirOption));  // or a temporary directory in tests
//   std::string photo = files.writablePath() + "Saved_Image.png";   // writablePath() ends with '/'
//   files.addSearchPath("resources/");
//   std::string music = files.fullPath("bg_music.mp3");   // "" when no search path holds it
//   if (!files.exists(photo)) ...
//   std::optional<std::string> bytes = files.readFile(photo);
//   bool ok = files.writeFileAtomic(photo, bytes);        // temporary name, fsync, rename
//   sp::ListenerId id = files.addWriteObserver([](const std::string& path, bool ok) { ... });  // "file" events
//   files.removeWriteObserver(id);
//   files.reportWritten(photo, ok);                      // whoever wrote a file into the directory
//
// A failed read or write logs one line and returns nullopt / false.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/listeners.h"

namespace sp {

// The desktop writable directory: `dataDirOption` (the --data-dir value) when given, else
// $XDG_DATA_HOME/sugarplum/, else ~/.local/share/sugarplum/. Always ends with '/'.
std::string desktopWritableDir(const std::string& dataDirOption = std::string());

// The user's pictures folder: XDG_PICTURES_DIR of $XDG_CONFIG_HOME/user-dirs.dirs (~/.config), else
// ~/Pictures/. Always ends with '/'; it may not exist yet.
std::string desktopPicturesDir();

// Creates `dir` and its missing parents; true when it exists afterwards.
bool makeDirectories(const std::string& dir);

// A new, empty, uniquely named directory under $TMPDIR (else /tmp), e.g. "/tmp/sugarplum-run-a1B2c3/";
// "" (and a log line) when it cannot be made. Always ends with '/'.
std::string makeTemporaryDirectory(const std::string& prefix);

class Files {
public:
    // Creates the directory when missing (logging a line if that fails), and removes the temporaries
    // of writes that a killed process left in it.
    explicit Files(const std::string& writableDir);

    const std::string& writablePath() const { return writable_; }

    // Search paths are tried in the order added; each is stored with a trailing '/'.
    void addSearchPath(const std::string& dir);
    void setSearchPaths(const std::vector<std::string>& dirs);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // An absolute name that exists is returned as it is; a relative one is looked up in the search
    // paths, then in the writable directory. Returns "" when it is nowhere.
    std::string fullPath(const std::string& name) const;

    static bool exists(const std::string& path);
    static std::optional<std::string> readFile(const std::string& path);
    // Readers see either the old content or the new, never a mix, even if the process dies mid-write.
    static bool writeFileAtomic(const std::string& path, const std::string& bytes);
    // The same without the log line: false with the reason in `error`. Safe on any thread.
    static bool replaceFile(const std::string& path, std::string_view bytes, std::string& error);

    // Files written into the writable directory (settings aside) are reported here, on the main
    // thread, successful or not.
    using WriteObserver = std::function<void(const std::string& fullPath, bool ok)>;
    ListenerId addWriteObserver(WriteObserver observer) { return writeObservers_.add(std::move(observer)); }
    void removeWriteObserver(ListenerId id) { writeObservers_.remove(id); }
    void reportWritten(const std::string& fullPath, bool ok) const;

private:
    void removeLeftoverTemporaries() const;

    std::string writable_;
    std::vector<std::string> searchPaths_;
    mutable Listeners<const std::string&, bool> writeObservers_;
};

}  // namespace sp
