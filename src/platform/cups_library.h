#pragma once

#include <cups/cups.h>
#include <cups/ppd.h>

// The driver descriptions (PPD files) are where CUPS drivers describe their papers and options;
// CUPS marks their functions deprecated for IPP-only printers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace pk {

// The print system's calls, each under its own name. The library is loaded by the first call
// that needs it, so a run that only writes files never maps it, nor the TLS, Kerberos and
// network discovery libraries it brings, which cost a sixth of a start.
struct CupsLibrary {
  decltype(&::cupsGetDests2) cupsGetDests2 = nullptr;
  decltype(&::cupsFreeDests) cupsFreeDests = nullptr;
  decltype(&::cupsGetNamedDest) cupsGetNamedDest = nullptr;
  decltype(&::cupsGetPPD) cupsGetPPD = nullptr;
  decltype(&::cupsMarkOptions) cupsMarkOptions = nullptr;
  decltype(&::cupsAddOption) cupsAddOption = nullptr;
  decltype(&::cupsFreeOptions) cupsFreeOptions = nullptr;
  decltype(&::cupsPrintFile2) cupsPrintFile2 = nullptr;
  decltype(&::cupsLastErrorString) cupsLastErrorString = nullptr;
  decltype(&::ppdOpenFile) ppdOpenFile = nullptr;
  decltype(&::ppdClose) ppdClose = nullptr;
  decltype(&::ppdLocalize) ppdLocalize = nullptr;
  decltype(&::ppdMarkDefaults) ppdMarkDefaults = nullptr;
  decltype(&::ppdFindOption) ppdFindOption = nullptr;
  decltype(&::ppdPageSize) ppdPageSize = nullptr;
  decltype(&::ppdFindAttr) ppdFindAttr = nullptr;
  decltype(&::ppdFirstOption) ppdFirstOption = nullptr;
  decltype(&::ppdNextOption) ppdNextOption = nullptr;
};

// The calls, loaded once; nothing when the print system's library is not installed, which
// reads as a system with no print queues.
const CupsLibrary* Cups();

}  // namespace pk

#pragma GCC diagnostic pop
