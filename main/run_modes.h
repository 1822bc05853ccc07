// The executable's two ways to run: with a window, or headless (script, monkey or demo).
//
//   int code = o.headless ? sp_main::runHeadless(o) : sp_main::runDesktop(o);
#pragma once

#include "main/options.h"

namespace sp_main {

// Exit codes: 0 fine, 1 the game or a shot failed, 2 bad options or script.
int runHeadless(const Options& options);
// Falls back to the demo when no window can be opened.
int runDesktop(const Options& options);

}  // namespace sp_main
