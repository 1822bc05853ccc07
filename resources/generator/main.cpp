// artgen: writes every image, sound, particle file and "LevelInfo.plist" of the game into one
// folder, lays studio drop-ins over them, and writes the manifest, the contact sheet and the
// sound report.
//
//   artgen OUT_DIR [--art DROP_IN_DIR] [--jobs N] [--images-only]
//   artgen --fold-loop ... | --encode ...          (steps of the sound chains, sound_tools.h)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "resources/generator/art.h"
#include "resources/generator/sound_report.h"
#include "resources/generator/sound_tools.h"

namespace {
constexpr int kMaxJobs = 8;
}  // namespace

int main(int argc, char** argv) {
    if (const int code = sp::art::runSoundTool(argc, argv); code >= 0) return code;
    if (argc < 2) {
        std::fprintf(stderr, "usage: artgen OUT_DIR [--art DIR] [--jobs N] [--images-only]\n");
        return 2;
    }
    std::string artDir;
    int jobs = int(std::thread::hardware_concurrency());
    bool sounds = true;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--art" && i + 1 < argc)
            artDir = argv[++i];
        else if (a == "--jobs" && i + 1 < argc)
            jobs = std::atoi(argv[++i]);
        else if (a == "--images-only")
            sounds = false;
    }
    jobs = jobs < 1 ? 1 : (jobs > kMaxJobs ? kMaxJobs : jobs);

    sp::art::Catalog out(argv[1]);
    // Sounds run as child processes; the images are drawn meanwhile on this thread.
    bool soundsOk = true;
    std::thread soundThread;
    if (sounds) soundThread = std::thread([&] { soundsOk = sp::art::makeSounds(out, jobs); });
    sp::art::Catalog images(argv[1]);
    sp::art::roundedFontInstalled();
    sp::art::drawMenuArt(images);
    sp::art::drawSpaArt(images);
    sp::art::drawMakeupArt(images);
    sp::art::drawDressupArt(images);
    sp::art::drawDecorationArt(images);
    sp::art::drawGateArt(images);
    sp::art::drawDesktopArt(images);
    sp::art::writeParticles(images);
    sp::art::writeLevelInfo(images);
    if (soundThread.joinable()) soundThread.join();
    for (const auto& e : out.entries()) images.record(e.name, e.kind);

    for (const std::string& name : images.applyDropIns(artDir)) std::printf("artgen: drop-in %s\n", name.c_str());
    images.writeManifest();
    // The sound report decodes the shipped MP3s in child processes while this thread draws.
    bool reportOk = true;
    std::thread report;
    if (sounds) report = std::thread([&] { reportOk = sp::art::writeSoundReport(images, "sounds.txt", jobs); });
    sp::art::drawContactSheet(images, "contact-sheet.png");
    sp::art::drawScenePreviews(images);
    if (report.joinable()) report.join();
    std::printf("artgen: %zu files in %s\n", images.entries().size(), argv[1]);
    return soundsOk && reportOk ? 0 : 1;
}
