#include "companions/pkadd/season.h"

#include <gtest/gtest.h>

#include "platform/own_settings.h"
#include "support/private_runtime.h"
#include "support/temp_folder.h"

namespace pk {
namespace {

// The statuses are kept for the coming New Year from October on, and the program's own settings
// can fix the year.
TEST(KasaneSeason, TheComingNewYearFromOctoberOnUnlessTheSettingsFixIt) {
  TempFolder temp;
  const ScopedEnvironment config("XDG_CONFIG_HOME", QString::fromStdString(temp.path().string()));
  const struct {
    QDate today;
    int year;
  } cases[] = {{QDate(2026, 9, 30), 2026},
               {QDate(2026, 10, 1), 2027},
               {QDate(2026, 12, 13), 2027},
               {QDate(2027, 1, 5), 2027}};
  for (const auto& c : cases)
    EXPECT_EQ(SeasonYear(c.today), c.year) << c.today.toString(Qt::ISODate).toStdString();
  ASSERT_TRUE(StoreOwnSetting(QStringLiteral("Kasane/SeasonYear"), 2026));
  EXPECT_EQ(SeasonYear(QDate(2026, 12, 13)), 2026);
}

}  // namespace
}  // namespace pk
