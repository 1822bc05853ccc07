// libFuzzer target for the settings store's opening: any bytes as the store file, optionally with a
// journal beside it. The store opens, every key the game uses reads, writes read back at once, and
// after reopening they read back again unless the file was moved aside as damaged. Never a crash.
//
// Input: one flag byte (bit 0: a journal follows), then with a journal four bytes giving the file's
// share of the rest (little endian, taken modulo its length), then the file's bytes and the journal's.
#include <dirent.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/settings_store.h"

namespace {

std::string g_dir;

const std::vector<std::string>& gameKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k = {"isGameLaunchFirstTime", "isMusicOn", "isSoundOn", "AdScaleRatio",
                                      "isReviewCancle", "Prv_Day", "Start_Day", "AD_SHOW_COUNTER",
                                      "Last_Date_12511_23_0"};
        for (int i = 1; i <= 6; ++i) k.push_back("Level_info_" + std::to_string(i));
        for (const char* list : {"bannerAdSequence", "intertialAdSequence", "rewardAdSequence"}) {
            k.push_back(std::string(list) + "_counter");
            for (int i = 1; i <= 4; ++i) k.push_back(std::string(list) + "_" + std::to_string(i));
        }
        return k;
    }();
    return keys;
}

int movedAsideCount() {
    int n = 0;
    if (DIR* d = opendir(g_dir.c_str())) {
        while (dirent* e = readdir(d)) n += std::string(e->d_name).find(".corrupt-") != std::string::npos;
        closedir(d);
    }
    return n;
}

void clearDirectory() {
    if (DIR* d = opendir(g_dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') ::unlink((g_dir + e->d_name).c_str());
        closedir(d);
    }
}

bool holdsWhatWasWritten(const sp::SettingsStore& store) {
    return store.getBool("Level_info_2") && store.getInt("bannerAdSequence_counter") == 2 &&
           store.getString("bannerAdSequence_2") == "ADMOB" && store.getFloat("AdScaleRatio") == 0.75f &&
           store.getBool("Level_info_3") && !store.typeOf("Level_info_4");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SP_LOG_QUIET", "1", 1);
    g_dir = sp::makeTemporaryDirectory("sp-store-fuzz");
    if (g_dir.empty()) std::abort();
    std::atexit([] {
        clearDirectory();
        ::rmdir(g_dir.c_str());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (g_dir.empty()) LLVMFuzzerInitialize(nullptr, nullptr);
    if (size < 1) return 0;
    const bool withJournal = data[0] & 1;
    std::string file(reinterpret_cast<const char*>(data + 1), size - 1), journal;
    if (withJournal && file.size() >= 4) {
        const auto* n = reinterpret_cast<const unsigned char*>(file.data());
        const size_t rest = file.size() - 4;
        const size_t share = rest ? (n[0] | n[1] << 8 | n[2] << 16 | size_t(n[3]) << 24) % (rest + 1) : 0;
        journal = file.substr(4 + share);
        file = file.substr(4, share);
    }
    clearDirectory();
    const std::string path = g_dir + sp::SettingsStore::kFileName;
    if (!sp::Files::writeFileAtomic(path, file)) std::abort();
    if (withJournal && !sp::Files::writeFileAtomic(path + "-wal", journal)) std::abort();

    sp::VirtualClock clock;
    bool onFile = false;
    {
        sp::SettingsStore store(path, clock);
        for (const std::string& key : gameKeys()) {
            store.getBool(key);
            store.getInt(key);
            store.getFloat(key);
            store.getString(key);
            store.typeOf(key);
            store.valueText(key);
        }
        store.setBool("Level_info_2", true);
        store.setFloat("AdScaleRatio", 0.75f);
        store.together([&] {
            return store.setInt("bannerAdSequence_counter", 2) && store.setString("bannerAdSequence_2", "ADMOB") &&
                   store.setBool("Level_info_3", true) && store.remove("Level_info_4");
        });
        if (!holdsWhatWasWritten(store)) std::abort();  // reads give what was written, landed or not
        onFile = store.path() == path;
        if (onFile && store.keptWrites() != 0) std::abort();  // the file took nothing it was given
    }
    const int asideBefore = movedAsideCount();
    sp::SettingsStore again(path, clock);
    if (onFile && !holdsWhatWasWritten(again) && movedAsideCount() == asideBefore) std::abort();
    return 0;
}
