// "sounds.txt", for a reviewer to see the mix at a glance: every shipped sound (drop-ins included)
// decoded from its MP3 and measured, with its length, loudness, true peak and target.
//
//   writeSoundReport(out, "sounds.txt", 4);   // after the drop-ins are in place
#pragma once

#include <string>

#include "resources/generator/catalog.h"

namespace sp::art {

// Returns false when a sound could not be decoded (logged; the report marks it).
bool writeSoundReport(const Catalog& out, const std::string& name, int parallelJobs);

}  // namespace sp::art
