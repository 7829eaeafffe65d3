#include "core/card/stamp_picture.h"

#include <gtest/gtest.h>

#include "core/card/stamp_tool_settings.h"
#include "core/text/line_file.h"
#include "support/temp_folder.h"

namespace pk {
namespace {

TEST(StampPicture, TheSizeFigureIsEighteenPercentOfTheShortSide) {
  EXPECT_EQ(StampSizeFigure(100, 148, false), 18);
  EXPECT_EQ(StampSizeFigure(235, 120, true), 21);
  EXPECT_EQ(StampSizeFigure(205, 90, true), 16);
  EXPECT_EQ(StampSizeFigure(240, 332, false), 43);
}

TEST(StampPicture, TheToolSettingsAreTheTwentyTwoLinesTheToolReads) {
  TempFolder folder;
  ASSERT_TRUE(WriteLines(folder.path() / "tovaristmp", StampToolSettingsLines()));
  std::string expected =
      "\r\n\r\n\r\n\r\n0.00tovari\r\n\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56"
      "\x83\x62\x83\x4E\r\n20\r\n";
  for (int i = 0; i < 7; ++i) expected += " 0 \r\n";
  expected += " 1 \r\n 255 \r\n";
  for (int i = 0; i < 3; ++i) expected += " 16777215 \r\n";
  expected +=
      " 255 \r\n&%$# \x8F\x64\x97\x76\x8F\x91\x97\xDE\x8D\xDD\x92\x86 &%$#\r\n[TextEnd]\r\n";
  EXPECT_EQ(folder.Read("tovaristmp"), expected);
}

TEST(StampPicture, AFreshPictureGoesToTheTablesPlace) {
  const struct {
    bool vertical;
    bool landscape;
    double width, height, scale;
    double left, top;
  } cases[] = {
      {true, false, 100, 148, 0.9, 9, 53.28},
      {false, false, 100, 148, 0.9, 27, 79.92},
      {false, true, 235, 120, 0.5, 35.25, 42},
  };
  for (const auto& c : cases) {
    const MmRect place =
        StampPicturePlace(c.vertical, c.landscape, c.width, c.height, c.scale, 12, 5);
    EXPECT_NEAR(place.x, c.left, 1e-9);
    EXPECT_NEAR(place.y, c.top, 1e-9);
    EXPECT_EQ(place.width, 12);
    EXPECT_EQ(place.height, 5);
  }
}

}  // namespace
}  // namespace pk
