#include "core/contacts/vcard.h"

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

// A card with a company, a work and a home address goes home by default, and then without the
// company's name; taken to the work address it carries the company and its department. A card
// with a home address alone never carries the company; one with a work address alone does.
TEST(VCard, TheCompanyGoesOnTheCardOnlyWithTheWorkAddress) {
  const auto parsed = ParseVCards(
      "BEGIN:VCARD\r\nVERSION:3.0\r\nN:山田;太郎;;;\r\nORG:大阪商事株式会社;営業部\r\n"
      "ADR;TYPE=WORK:;;梅田1-1-1;大阪市北区;大阪府;530-0001;\r\n"
      "ADR;TYPE=HOME:;;緑町2-2;千葉市稲毛区;千葉県;263-0023;\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:3.0\r\nN:佐藤;花子;;;\r\nORG:見本商事\r\n"
      "ADR;TYPE=HOME:;;緑町3-3;千葉市稲毛区;千葉県;263-0023;\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:3.0\r\nN:鈴木;一郎;;;\r\nORG:見本商事\r\n"
      "ADR;TYPE=WORK:;;梅田2-2;大阪市北区;大阪府;530-0001;\r\nEND:VCARD\r\n");
  ASSERT_TRUE(std::holds_alternative<std::vector<ImportedContact>>(parsed));
  const auto& cards = std::get<std::vector<ImportedContact>>(parsed);
  ASSERT_EQ(cards.size(), 3u);

  const AddressRecord home = ToAddressRecord(cards[0]);
  EXPECT_EQ(home.Text1[0], U"263-0023");
  EXPECT_EQ(home.Text1[1], U"千葉県千葉市稲毛区");
  EXPECT_EQ(home.Text1[3], U"");
  const AddressRecord work = ToAddressRecord(ToAddressOfKind(cards[0], AddressKind::Work));
  EXPECT_EQ(work.Text1[0], U"530-0001");
  EXPECT_EQ(work.Text1[1], U"大阪府大阪市北区");
  EXPECT_EQ(work.Text1[3], U"大阪商事株式会社　営業部");
  EXPECT_EQ(work.Text1[4], U"山田　太郎");
  // Back home again, as the card first had it.
  EXPECT_EQ(ToAddressOfKind(ToAddressOfKind(cards[0], AddressKind::Work), AddressKind::Home),
            cards[0]);

  EXPECT_EQ(ToAddressRecord(cards[1]).Text1[3], U"");
  EXPECT_FALSE(cards[1].otherAddress.has_value());
  EXPECT_EQ(ToAddressRecord(cards[2]).Text1[3], U"見本商事");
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
