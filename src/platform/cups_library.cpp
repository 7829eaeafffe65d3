#include "platform/cups_library.h"

#include <QLibrary>
#include <optional>

namespace pk {
namespace {

template <typename Call>
bool Resolve(QLibrary& library, const char* name, Call& call) {
  call = reinterpret_cast<Call>(library.resolve(name));
  return call != nullptr;
}

std::optional<CupsLibrary> Load() {
  // Never unloaded: the calls stay valid until the program ends.
  QLibrary library(QStringLiteral("cups"), 2);
  if (!library.load()) return std::nullopt;
  CupsLibrary calls;
#define PK_RESOLVE(name) Resolve(library, #name, calls.name)
  const bool complete =
      PK_RESOLVE(cupsGetDests2) && PK_RESOLVE(cupsFreeDests) && PK_RESOLVE(cupsGetNamedDest) &&
      PK_RESOLVE(cupsGetPPD) && PK_RESOLVE(cupsMarkOptions) && PK_RESOLVE(cupsAddOption) &&
      PK_RESOLVE(cupsFreeOptions) && PK_RESOLVE(cupsPrintFile2) &&
      PK_RESOLVE(cupsLastErrorString) && PK_RESOLVE(ppdOpenFile) && PK_RESOLVE(ppdClose) &&
      PK_RESOLVE(ppdLocalize) && PK_RESOLVE(ppdMarkDefaults) && PK_RESOLVE(ppdFindOption) &&
      PK_RESOLVE(ppdPageSize) && PK_RESOLVE(ppdFindAttr) && PK_RESOLVE(ppdFirstOption) &&
      PK_RESOLVE(ppdNextOption);
#undef PK_RESOLVE
  if (!complete) return std::nullopt;
  return calls;
}

}  // namespace

const CupsLibrary* Cups() {
  static const std::optional<CupsLibrary> calls = Load();
  return calls ? &*calls : nullptr;
}

}  // namespace pk
