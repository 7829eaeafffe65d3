#include "core/line_file.h"

#include <gtest/gtest.h>

#include "core/stored_text.h"
#include "support/temp_folder.h"

namespace pk {
namespace {

TEST(LineFile, SplitsAtCrLfAndLoneCrButKeepsALoneLf) {
  TempFolder folder;
  folder.Write("a.txt", "one\r\ntwo\rthree\nstill three\r\n\r\nlast");
  const auto lines = ReadLines(folder.path() / "a.txt");
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<Text>{U"one", U"two", U"three\nstill three", U"", U"last"}));
}

TEST(LineFile, StopsAfterTheLinesAskedForAndReportsAMissingFile) {
  TempFolder folder;
  folder.Write("a.txt", "1\r\n2\r\n3\r\n");
  EXPECT_EQ(ReadLines(folder.path() / "a.txt", 2)->size(), 2u);
  EXPECT_FALSE(ReadLines(folder.path() / "missing.txt"));
}

TEST(LineFile, WritesCodePage932WithCrLf) {
  TempFolder folder;
  ASSERT_TRUE(WriteLines(folder.path() / "out.ini", {U"あ", U"", U"ｱ😀"}));
  EXPECT_EQ(folder.Read("out.ini"), "\x82\xA0\r\n\r\n\xB1?\r\n");
}

TEST(StoredText, CommasAndMarkersRoundTrip) {
  EXPECT_EQ(EncodeAddresseeLine(U"東京都,港区"), U"%#$#$%東京都#$%&港区");
  EXPECT_EQ(DecodeAddresseeLine(U"%#$#$%東京都#$%&港区"), U"東京都,港区");
  // A typed escape comes back as a comma; a typed marker disappears.
  EXPECT_EQ(DecodeAddresseeLine(EncodeAddresseeLine(U"a#$%&b")), U"a,b");
  EXPECT_EQ(DecodeAddresseeLine(EncodeAddresseeLine(U"a%#$#$%b")), U"ab");
  EXPECT_EQ(DecodeTextLine(EncodeTextLine(U"様,")), U"様,");
}

TEST(StoredText, CursorHasNoLinePastTheEndAndTellsWhereTheFileEnds) {
  LineCursor cursor({U"a", U"b"});
  EXPECT_EQ(*cursor.Read(), U"a");
  EXPECT_FALSE(cursor.EndsHere());
  EXPECT_EQ(*cursor.Read(), U"b");
  EXPECT_TRUE(cursor.EndsHere());
  EXPECT_EQ(cursor.Read(), nullptr);
  EXPECT_FALSE(cursor.EndsHere());
  LineCursor empty({});
  EXPECT_TRUE(empty.EndsHere());
  EXPECT_EQ(empty.Read(), nullptr);
}

}  // namespace
}  // namespace pk
