/*
 * Tests DecodeImportText, which takes a file's raw bytes and returns either an ImportText, holding
 * the decoded text and the encoding it detected, or an ImportTextError. EncodeCp932 builds the
 * Shift-JIS samples, so the code-page path is exercised alongside UTF-8 with and without a byte
 * order mark.
 */
#include "core/contacts/import_text.h"

#include <gtest/gtest.h>

#include "core/text/cp932.h"

namespace pk {
namespace {

TEST(ImportText, TellsTheEncodingFromTheBytes) {
  const std::string sjis = EncodeCp932(U"氏名,住所\r\n山田太郎,東京都\r\n");
  const struct {
    std::string bytes;
    ImportEncoding encoding;
  } cases[] = {
      {"\xEF\xBB\xBF" + ToUtf8(U"氏名,住所\r\n山田太郎"), ImportEncoding::Utf8WithBom},
      {ToUtf8(U"氏名,住所\r\n山田太郎"), ImportEncoding::Utf8},
      {sjis, ImportEncoding::Cp932},
      {"name,address\r\n山田太郎", ImportEncoding::Utf8},
  };
  // A header of plain ASCII followed by UTF-8 text still counts as Utf8. In every case 山田太郎 must
  // survive decoding, whatever the encoding.
  for (const auto& c : cases) {
    const auto decoded = DecodeImportText(c.bytes);
    ASSERT_TRUE(std::holds_alternative<ImportText>(decoded)) << c.bytes;
    EXPECT_EQ(std::get<ImportText>(decoded).encoding, c.encoding) << c.bytes;
    EXPECT_NE(std::get<ImportText>(decoded).text.find(U"山田太郎"), Text::npos) << c.bytes;
  }
}

TEST(ImportText, RefusesWhatIsNoAddressList) {
  const std::string utf8Line = ToUtf8(U"山田太郎,東京都千代田区\r\n");
  const std::string sjisLine = EncodeCp932(U"佐藤花子,北海道札幌市\r\n");
  const struct {
    std::string bytes;
    ImportTextError error;
  } cases[] = {
      {std::string("PK\x03\x04\0\0binary", 12), ImportTextError::NotText},
      {utf8Line + sjisLine, ImportTextError::MixedEncoding},
      {std::string(kImportFileCap + 1, 'a'), ImportTextError::TooLarge},
  };
  // A UTF-8 line followed by a CP932 line is MixedEncoding, and kImportFileCap + 1 bytes is
  // TooLarge even though every byte is plain text. Each refusal must also come with a non-empty
  // message.
  for (const auto& c : cases) {
    const auto decoded = DecodeImportText(c.bytes);
    ASSERT_TRUE(std::holds_alternative<ImportTextError>(decoded));
    EXPECT_EQ(std::get<ImportTextError>(decoded), c.error);
    EXPECT_FALSE(ImportTextErrorMessage(c.error).empty());
  }
}

}  // namespace
}  // namespace pk
