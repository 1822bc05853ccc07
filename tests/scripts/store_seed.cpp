// Writes true under each key given into a settings store: a data dir for a replay that starts
// with levels unlocked.
//
//   store_seed DATA/settings.sqlite Level_info_3 Level_info_4 Level_info_5
#include <cstdio>

#include "engine/core/clock.h"
#include "engine/storage/settings_store.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: store_seed STORE KEY...\n");
        return 2;
    }
    sp::VirtualClock clock;
    sp::SettingsStore store(argv[1], clock);
    for (int i = 2; i < argc; ++i) {
        if (!store.setBool(argv[i], true)) {
            std::fprintf(stderr, "store_seed: %s not written\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
