#include "companions/pkadd/season.h"

#include <QSettings>

#include "platform/folders.h"

namespace pk {
namespace {

// Cards for the coming New Year are written from autumn on.
constexpr int kSeasonStartMonth = 10;

}  // namespace

int SeasonYear(const QDate& today) {
  const QSettings settings(OwnSettingsFile(), QSettings::IniFormat);
  bool fixed = false;
  const int year = settings.value(QStringLiteral("Kasane/SeasonYear")).toInt(&fixed);
  if (fixed && year >= 1900 && year <= 9999) return year;
  return today.month() >= kSeasonStartMonth ? today.year() + 1 : today.year();
}

}  // namespace pk
