/*
 * Tests the address helpers on tables of cases. NormalizePostalCode puts a typed postal code into
 * the three-and-four-digit form, SplitAddress cuts a whole address into the card's three lines,
 * and AddressFromParts joins separate region, city, street and extra fields into the same three
 * lines.
 */
#include "core/contacts/contact_address.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

TEST(ContactAddress, PostalCodesBecomeThreeAndFourDigits) {
  const struct {
    TextView typed, stored;
  } cases[] = {
      {U"1000001", U"100-0001"},
      {U"100-0001", U"100-0001"},
      {U"〒１００－０００１", U"100-0001"},
      {U"600001", U"060-0001"},  // a spreadsheet's number
      {U" 0600001 ", U"060-0001"},
      {U"100", U"100"},
      {U"100-00012", U"100-00012"},
      {U"東京", U"東京"},
      {U"", U""},
  };
  // A seven-digit code gets its hyphen whether it was typed with full-width digits, a postal mark
  // or surrounding spaces. Inputs that are not seven digits, such as "100", an eight-digit code,
  // plain text or the empty string, come back unchanged.
  for (const auto& c : cases)
    EXPECT_EQ(NormalizePostalCode(c.typed), Text(c.stored)) << ToUtf8(c.typed);
}

TEST(ContactAddress, WholeAddressesSplitIntoTheCardsThreeLines) {
  const struct {
    TextView whole, line1, line2, line3;
  } cases[] = {
      {U"東京都千代田区霞が関1丁目3番2号郵便プラザ503室", U"東京都千代田区", U"霞が関1丁目3番2号",
       U"郵便プラザ503室"},
      {U"北海道札幌市中央区大通西4丁目1 札幌ビル2F", U"北海道札幌市中央区", U"大通西4丁目1",
       U"札幌ビル2F"},
      {U"三重県四日市市諏訪町1-5", U"三重県四日市市", U"諏訪町1-5", U""},
      {U"長野県大町市大町3887", U"長野県大町市", U"大町3887", U""},
      {U"東京都東村山市本町1-2-3", U"東京都東村山市", U"本町1-2-3", U""},
      {U"奈良県大和郡山市北郡山町248-4", U"奈良県大和郡山市", U"北郡山町248-4", U""},
      {U"愛知県愛知郡東郷町春木1-2", U"愛知県愛知郡東郷町", U"春木1-2", U""},
      {U"千葉県市川市八幡1-1-1", U"千葉県市川市", U"八幡1-1-1", U""},
      {U"横浜市港北区新横浜２－１－１　コーポ２階", U"横浜市港北区", U"新横浜２－１－１",
       U"コーポ２階"},
      {U"東京都千代田区霞が関一丁目三番二号", U"東京都千代田区", U"霞が関一丁目三番二号", U""},
      {U"どこか遠く", U"どこか遠く", U"", U""},
  };
  // The town names in the middle cases contain 市, 町 or 郡 inside the name itself, and the expected
  // lines show the split does not stop there. An address with no recognisable boundary stays whole
  // on the first line.
  for (const auto& c : cases) {
    const auto lines = SplitAddress(c.whole);
    EXPECT_EQ(lines[0], Text(c.line1)) << ToUtf8(c.whole);
    EXPECT_EQ(lines[1], Text(c.line2)) << ToUtf8(c.whole);
    EXPECT_EQ(lines[2], Text(c.line3)) << ToUtf8(c.whole);
  }
}

TEST(ContactAddress, PartsKeepTheirLinesAndAStreetsSecondLineIsTheBuilding) {
  // The region and city join into line one, and the street goes to line two.
  EXPECT_EQ(AddressFromParts(U"石川県", U"金沢市", U"広坂1丁目1-1", U""),
            (std::array<Text, 3>{U"石川県金沢市", U"広坂1丁目1-1", U""}));
  // A line break inside the street moves the text after the break to the third line.
  EXPECT_EQ(AddressFromParts(U"北海道", U"札幌市中央区", U"大通西4丁目1\n札幌ビル2F", U""),
            (std::array<Text, 3>{U"北海道札幌市中央区", U"大通西4丁目1", U"札幌ビル2F"}));
  // A phone's address without a city: the street holds it.
  EXPECT_EQ(AddressFromParts(U"神奈川県", U"", U"横浜市港北区新横浜2-1-1", U"コーポ伊藤"),
            (std::array<Text, 3>{U"神奈川県横浜市港北区", U"新横浜2-1-1", U"コーポ伊藤"}));
}

}  // namespace
}  // namespace pk
