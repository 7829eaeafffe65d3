#include "platform/driver_options.h"

#include <QFile>
#include <array>
#include <cstring>

#include "platform/cups_library.h"

namespace pk {
namespace {

// The paper is the page set-up's choice; these options only describe it.
constexpr std::array<const char*, 4> kPaperOptions = {"PageSize", "PageRegion", "PaperDimension",
                                                      "ImageableArea"};

bool IsPaperOption(const char* keyword) {
  for (const char* paper : kPaperOptions)
    if (std::strcmp(keyword, paper) == 0) return true;
  return false;
}

// The driver's own texts; a description without one gives its keyword.
QString TextOf(const char* text, const char* keyword) {
  return QString::fromUtf8(text != nullptr && *text != '\0' ? text : keyword);
}

}  // namespace

// The driver descriptions (PPD files) are how CUPS drivers tell their options, and the only
// form that carries them all.
QList<PrinterOption> DriverOptions(const QString& printer) {
  QList<PrinterOption> options;
  const CupsLibrary* cups = Cups();
  if (cups == nullptr) return options;
  const char* file = cups->cupsGetPPD(printer.toUtf8().constData());
  if (file == nullptr) return options;
  ppd_file_t* ppd = cups->ppdOpenFile(file);
  if (ppd != nullptr) {
    cups->ppdLocalize(ppd);
    for (ppd_option_t* option = cups->ppdFirstOption(ppd); option != nullptr;
         option = cups->ppdNextOption(ppd)) {
      if (IsPaperOption(option->keyword) || option->num_choices < 1) continue;
      PrinterOption entry{
          option->keyword, TextOf(option->text, option->keyword), {}, option->defchoice};
      for (int k = 0; k < option->num_choices; ++k) {
        const ppd_choice_t& choice = option->choices[k];
        // A custom value needs a form of its own; the listed choices are what a sheet offers.
        if (std::strcmp(choice.choice, "Custom") == 0) continue;
        entry.choices.push_back({choice.choice, TextOf(choice.text, choice.choice)});
      }
      if (!entry.choices.isEmpty()) options.push_back(std::move(entry));
    }
    cups->ppdClose(ppd);
  }
  // The print system hands over a copy of its own for the caller to remove.
  QFile::remove(QString::fromUtf8(file));
  return options;
}

}  // namespace pk
