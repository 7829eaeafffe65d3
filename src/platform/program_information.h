#pragma once

#include <optional>

namespace pk {

// What a program says of itself on the command line, before it needs a display: its name and the
// text "--help" writes.
struct ProgramInformation {
  const char* name;
  const char* usage;
};

// When the first argument is "--help" (or "-h") or "--version", writes the usage or the name and
// version to standard output and gives the exit code 0; otherwise nothing, and the program goes on.
std::optional<int> AnswerInformationRequest(int argc, char** argv,
                                            const ProgramInformation& program);

}  // namespace pk
