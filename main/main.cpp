// The `sugarplum` executable: the game in a window, or headless (replay, monkey, demo).
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "engine/core/log.h"
#include "main/options.h"
#include "main/run_modes.h"

namespace {

// Resources sit next to the executable in a build tree, in ../share/sugarplum/resources/ where it is
// installed, unless --resources says otherwise.
std::string resourcesOfExecutable() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "resources/";
    const std::filesystem::path beside = exe.parent_path() / "resources";
    const std::filesystem::path installed = exe.parent_path().parent_path() / "share" / "sugarplum" / "resources";
    if (!std::filesystem::is_directory(beside, ec) && std::filesystem::is_directory(installed, ec))
        return installed.string() + "/";
    return beside.string() + "/";
}

}  // namespace

int main(int argc, char** argv) {
    sp_main::Options options;
    const std::string error = sp_main::parseOptions(argc, argv, &options);
    if (!error.empty()) {
        std::cerr << "sugarplum: " << error << "\n" << sp_main::usage();
        return 2;
    }
    if (options.help) {
        std::cout << sp_main::usage();
        return 0;
    }
    sp::setLogVerbose(options.verbose);
    if (options.resources.empty()) options.resources = resourcesOfExecutable();
    if (!std::filesystem::is_directory(options.resources))
        std::cerr << "sugarplum: no resources in " << options.resources << "; images and sounds are left out\n";
    return options.headless ? sp_main::runHeadless(options) : sp_main::runDesktop(options);
}
