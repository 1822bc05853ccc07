// Checks that a trace line is one JSON object of the kind the trace writes: string keys, and values
// that are strings (well-formed UTF-8, valid escapes), numbers, true, false, null or lists of them.
//
//   std::string why = jsonLineProblem(line);   // "" when the line is fine
#pragma once

#include <string>

std::string jsonLineProblem(const std::string& line);
