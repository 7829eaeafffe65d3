#include "platform/program_information.h"

#include <cstdio>
#include <cstring>

#include "core/text/version.h"

namespace pk {

std::optional<int> AnswerInformationRequest(int argc, char** argv,
                                            const ProgramInformation& program) {
  if (argc < 2) return std::nullopt;
  const char* option = argv[1];
  if (std::strcmp(option, "--help") == 0 || std::strcmp(option, "-h") == 0) {
    std::fputs(program.usage, stdout);
    return 0;
  }
  if (std::strcmp(option, "--version") == 0) {
    std::printf("%s %d.%02d\n", program.name, MajorVersion, MinorVersion);
    return 0;
  }
  return std::nullopt;
}

}  // namespace pk
