// The sound steps that artgen runs as child processes of its own, inside the shell chains of
// sounds.cpp (so they run in parallel with the external tools):
//
//   artgen --fold-loop IN.wav OUT.wav FRAMES      the release tail folded onto the start
//   artgen --encode IN.wav OUT.mp3 LUFS [--loop]  levelled to LUFS under the peak ceiling of
//                                                 sound_levels.h, encoded, checked decoded
//
//   int code = runSoundTool(argc, argv);   // -1 when argv names none of them
#pragma once

namespace sp::art {

int runSoundTool(int argc, char** argv);

}  // namespace sp::art
