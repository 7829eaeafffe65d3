#include "core/vcard.h"

#include <gtest/gtest.h>

#include "core/import_fixture.h"

namespace pk {
namespace {

std::vector<ImportedContact> Cards(const std::string& file) {
  const VCardResult result = ParseVCards(ImportSample(file));
  if (!std::holds_alternative<std::vector<ImportedContact>>(result)) return {};
  return std::get<std::vector<ImportedContact>>(result);
}

TEST(VCard, APhonesShiftJisQuotedPrintableCardReads) {
  const auto cards = Cards("phone_21.vcf");
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(PersonName(cards[0]), U"高橋　美咲");
  EXPECT_EQ(Reading(cards[0]), U"ﾀｶﾊｼ　ﾐｻｷ");
  EXPECT_EQ(cards[0].phone, U"09011112222");
  EXPECT_EQ(cards[0].postalCode, U"980-0021");
  // The street ran over a soft line break.
  EXPECT_EQ(cards[0].address, (std::array<Text, 3>{U"宮城県仙台市青葉区", U"中央3-4-5", U""}));
}

TEST(VCard, FoldedLinesEscapesAndTheHomeAddressOfVersion3) {
  const auto cards = Cards("contacts_30.vcf");
  ASSERT_EQ(cards.size(), 1u);
  const ImportedContact& c = cards[0];
  EXPECT_EQ(PersonName(c), U"伊藤　健太");
  EXPECT_EQ(Reading(c), U"いとう　けんた");
  EXPECT_EQ(c.postalCode, U"222-0033");
  EXPECT_EQ(c.address,
            (std::array<Text, 3>{U"神奈川県横浜市港北区", U"新横浜2-1-1", U"コーポ伊藤, 2階"}));
  EXPECT_EQ(c.company, U"伊藤設計;事務所");
  EXPECT_EQ(c.department, U"設計部");
  EXPECT_EQ(c.note, U"喪中 2025\n来年は送る");
}

TEST(VCard, SeveralVersion4CardsAndACompanysOwnCard) {
  const auto cards = Cards("contacts_40.vcf");
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(PersonName(cards[0]), U"渡辺　直子");
  EXPECT_EQ(cards[0].email, U"naoko@example.jp");
  EXPECT_EQ(cards[0].address[0], U"埼玉県川越市");
  const AddressRecord company = ToAddressRecord(cards[1]);
  EXPECT_EQ(company.Text1[4], U"株式会社小林製作所");
  EXPECT_EQ(company.ComboKeisyou[0], U"御中");
  EXPECT_EQ(company.Text1[0], U"810-0044");
}

TEST(VCard, WhatHoldsNoCardIsRefused) {
  EXPECT_TRUE(std::holds_alternative<VCardError>(ParseVCards("hello\r\nworld\r\n")));
  EXPECT_TRUE(std::holds_alternative<ImportTextError>(ParseVCards(std::string("\0\1\2", 3))));
  // A card cut off before its end gives nothing half-read.
  EXPECT_TRUE(std::holds_alternative<VCardError>(ParseVCards("BEGIN:VCARD\r\nN:山田;太郎\r\n")));
}

// A card that begins inside another is refused, naming the outer card, rather than read as if
// the outer one had never been; a file of lone CR line ends reads as lines.
TEST(VCard, ACardInsideACardIsRefusedAndLoneCrEndsLines) {
  const auto nested = ParseVCards(
      "BEGIN:VCARD\r\nFN:佐藤一郎\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nN:山田;太郎\r\nADR:;;霞が関1;千代田区;東京都;1000013;\r\n"
      "BEGIN:VCARD\r\nFN:代理人\r\nEND:VCARD\r\nEND:VCARD\r\n");
  ASSERT_TRUE(std::holds_alternative<VCardNested>(nested));
  EXPECT_EQ(std::get<VCardNested>(nested).card, 2u);
  EXPECT_EQ(std::get<VCardNested>(nested).name, U"山田　太郎");

  const auto cards = ParseVCards("BEGIN:VCARD\rVERSION:3.0\rFN:佐藤一郎\rEND:VCARD\r");
  ASSERT_TRUE(std::holds_alternative<std::vector<ImportedContact>>(cards));
  ASSERT_EQ(std::get<std::vector<ImportedContact>>(cards).size(), 1u);
  EXPECT_EQ(std::get<std::vector<ImportedContact>>(cards)[0].fullName, U"佐藤一郎");
}

}  // namespace
}  // namespace pk
