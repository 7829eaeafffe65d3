/*
 * Tests line-file reading and writing, setting aside damaged files, the stored-text escapes, and
 * LineCursor. ReadLines splits a whole file into lines. ReadBoundedLines refuses a file, or a
 * taken line, that runs past byte bounds. ReadFirstLines cuts a file at a byte cap instead of
 * refusing it. WriteLines writes code page 932 with CR LF. Each test writes bytes through
 * TempFolder and reads them back through these functions.
 */
#include "core/text/line_file.h"

#include <gtest/gtest.h>

#include "core/text/damaged_file.h"
#include "core/text/stored_text.h"
#include "support/temp_folder.h"

namespace pk {
namespace {

TEST(LineFile, SplitsAtCrLfAndLoneCrButKeepsALoneLf) {
  TempFolder folder;
  folder.Write("a.txt", "one\r\ntwo\rthree\nstill three\r\n\r\nlast");
  const auto lines = ReadLines(folder.path() / "a.txt");
  ASSERT_TRUE(lines);
  // A lone LF stays inside its line, the empty line between two CR LF pairs is kept, and a final
  // line without a line end is still returned.
  EXPECT_EQ(*lines, (std::vector<Text>{U"one", U"two", U"three\nstill three", U"", U"last"}));
}

TEST(LineFile, StopsAfterTheLinesAskedForAndReportsAMissingFile) {
  TempFolder folder;
  folder.Write("a.txt", "1\r\n2\r\n3\r\n");
  // The second argument caps how many lines are read. A missing file gives an empty optional,
  // which differs from a file with no lines.
  EXPECT_EQ(ReadLines(folder.path() / "a.txt", 2)->size(), 2u);
  EXPECT_FALSE(ReadLines(folder.path() / "missing.txt"));
}

TEST(LineFile, AFileOrATakenLinePastItsBoundIsNotRead) {
  TempFolder folder;
  // As the cases show, the bounds are 20 bytes for the whole file, 5 bytes per line and 2 lines
  // taken. "12345\r\n12345\r\n123456" is exactly 7 + 7 + 6 = 20 bytes and is read, while one byte
  // more makes it OverBound.
  const LineBounds bounds{20, 5, 2};
  const struct {
    const char* name;
    std::string bytes;
    LineFileState state;
    size_t lines;
  } cases[] = {
      {"lines at their bound", "12345\r\n12345\r\n", LineFileState::Read, 2},
      {"a file at its bound", "12345\r\n12345\r\n123456", LineFileState::Read, 2},
      {"a file one byte over", "12345\r\n12345\r\n1234567", LineFileState::OverBound, 0},
      {"a line one byte over", "123456\r\n", LineFileState::OverBound, 0},
      {"a line without an end", "123456", LineFileState::OverBound, 0},
      {"the second line over", "1\r\n123456", LineFileState::OverBound, 0},
      // Lines past those taken are bound only by the file's bound.
      {"a long line not taken", "1\r\n2\r\n123456789", LineFileState::Read, 2},
      {"an empty file", "", LineFileState::Read, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    folder.Write("a.txt", c.bytes);
    const LineFile file = ReadBoundedLines(folder.path() / "a.txt", bounds);
    EXPECT_EQ(file.state, c.state);
    EXPECT_EQ(file.lines.size(), c.lines);
  }
  // A missing path and a folder both give Unreadable, which is kept distinct from OverBound.
  EXPECT_EQ(ReadBoundedLines(folder.path() / "missing", bounds).state, LineFileState::Unreadable);
  EXPECT_EQ(ReadBoundedLines(folder.path(), bounds).state, LineFileState::Unreadable);
}

TEST(LineFile, TheFirstLinesOfAFileAreCutAtTheCapNotRefused) {
  TempFolder folder;
  const struct {
    const char* name;
    std::string bytes;
    size_t maxBytes;
    size_t maxLines;
    std::vector<Text> lines;
  } cases[] = {
      {"within the cap", "a\r\nb\rc", 10, 9, {U"a", U"b", U"c"}},
      {"cut inside a line", "abc\r\ndefgh\r\n", 7, 9, {U"abc", U"de"}},
      // A CR LF cut after its CR is one line end, not two.
      {"cut between CR and LF", "abc\r\ndef", 4, 9, {U"abc"}},
      {"fewer lines asked for", "1\r\n2\r\n3\r\n", 100, 2, {U"1", U"2"}},
      {"a character cut in half", "\x82\xA0\x82\xA2", 3, 9, {U"あ\uFFFD"}},
      {"an undecodable byte before a CR", "\x82\r\x82\xA0", 100, 9, {U"\uFFFD", U"あ"}},
      {"an empty file", "", 10, 9, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    folder.Write("a.sys", c.bytes);
    // Splitting follows the CR LF and lone CR rule of ReadLines. Bytes are decoded as code page
    // 932, and a two-byte character cut by the cap, or a lead byte followed by a CR, becomes
    // U+FFFD.
    EXPECT_EQ(ReadFirstLines(folder.path() / "a.sys", c.maxBytes, c.maxLines), c.lines);
  }
  // A missing file or a folder gives an empty optional rather than an empty list.
  EXPECT_FALSE(ReadFirstLines(folder.path() / "missing", 10, 9));
  EXPECT_FALSE(ReadFirstLines(folder.path(), 10, 9));
}

TEST(LineFile, ADamagedFileIsSetAsideWithoutReplacingOneSetAsideBefore) {
  TempFolder folder;
  folder.Write("tovari.ini", "first");
  // The set-aside name adds ".damaged". A second damaged file goes to ".damaged2" so the first
  // copy is kept. Once no file is left at the path, a further call gives an empty result.
  EXPECT_EQ(SetAsideDamaged(folder.path() / "tovari.ini"), folder.path() / "tovari.ini.damaged");
  folder.Write("tovari.ini", "second");
  EXPECT_EQ(SetAsideDamaged(folder.path() / "tovari.ini"), folder.path() / "tovari.ini.damaged2");
  EXPECT_EQ(folder.Read("tovari.ini.damaged"), "first");
  EXPECT_EQ(folder.Read("tovari.ini.damaged2"), "second");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "tovari.ini"));
  EXPECT_FALSE(SetAsideDamaged(folder.path() / "tovari.ini"));
}

TEST(LineFile, WritesCodePage932WithCrLf) {
  TempFolder folder;
  ASSERT_TRUE(WriteLines(folder.path() / "out.ini", {U"あ", U"", U"ｱ😀"}));
  // Every line, the last included, ends in CR LF, and 😀, which the code page cannot hold, is
  // written as "?".
  EXPECT_EQ(folder.Read("out.ini"), "\x82\xA0\r\n\r\n\xB1?\r\n");
}

TEST(StoredText, CommasAndMarkersRoundTrip) {
  // The encoded line starts with a marker and stores each comma as an escape sequence, so it holds
  // no bare comma.
  EXPECT_EQ(EncodeAddresseeLine(U"東京都,港区"), U"%#$#$%東京都#$%&港区");
  EXPECT_EQ(DecodeAddresseeLine(U"%#$#$%東京都#$%&港区"), U"東京都,港区");
  // A typed escape comes back as a comma; a typed marker disappears.
  EXPECT_EQ(DecodeAddresseeLine(EncodeAddresseeLine(U"a#$%&b")), U"a,b");
  EXPECT_EQ(DecodeAddresseeLine(EncodeAddresseeLine(U"a%#$#$%b")), U"ab");
  // The plain text-line encoding also round-trips a trailing comma.
  EXPECT_EQ(DecodeTextLine(EncodeTextLine(U"様,")), U"様,");
}

TEST(StoredText, CursorHasNoLinePastTheEndAndTellsWhereTheFileEnds) {
  // Read returns a pointer to the next line, or nullptr past the end. EndsHere is true just after
  // the last line is read, or at once for an empty cursor, and false again once Read has gone past
  // the end.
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
