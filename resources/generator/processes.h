// Runs shell command lines as child processes, several at a time, each with its own log file.
//
//   std::vector<Command> cmds = {{"sox -R -n a.wav synth 0.1 sine 880", "/tmp/a.log"}};
//   std::vector<int> codes = runAll(cmds, 4);     // exit status of each, in order
//   std::string q = shellQuote("tap button.mp3");  // 'tap button.mp3'
#pragma once

#include <string>
#include <vector>

namespace sp::art {

struct Command {
    std::string line;  // run by /bin/sh -c
    std::string log;   // stdout and stderr go here
};

std::vector<int> runAll(const std::vector<Command>& commands, int parallel);
std::string shellQuote(const std::string& s);

}  // namespace sp::art
