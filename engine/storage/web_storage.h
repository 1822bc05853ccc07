// The writable directory of the web build: a folder of the page's file system kept in the browser's
// IndexedDB, so settings and pictures survive a reload.
//
//   sp::WebStorage::mount("/sugarplum/", [](bool loaded) { startTheGame(); });  // once, before the store
//   store.addObserver([](const sp::SettingsWrite&) { sp::WebStorage::save(); });  // after each commit
//
// mount() loads what an earlier visit saved and calls back when it is there (a first visit finds an
// empty folder). save() copies the folder to IndexedDB in the background; saves asked for while one
// runs are joined into one more, so the last commit always reaches the browser's storage.
#pragma once

#include <functional>
#include <string>

namespace sp {

class WebStorage {
public:
    static void mount(const std::string& dir, std::function<void(bool loaded)> ready);
    static void save();
};

}  // namespace sp
