#include "core/barcode/customer_barcode.h"

#include <gtest/gtest.h>

#include "core/barcode/address_barcode.h"
#include "core/barcode/address_number.h"

namespace pk {
namespace {

// The towns of the codes below as Japan Post's list (skkdic-extra) writes them, and a business.
const PostalEntries kListed = {
    {"1000013", U"東京都千代田区霞が関", {}},
    {"2630023", U"千葉県千葉市稲毛区緑町", {}},
    {"0140113", U"秋田県大仙市堀見内", {}},
    {"1100016", U"東京都台東区台東", {}},
    {"0600906", U"北海道札幌市東区北六条東", {}},
    {"0650006", U"北海道札幌市東区北六条東", {}},
    {"4070033", U"山梨県韮崎市龍岡町下條南割", {}},
    {"2730102", U"千葉県鎌ケ谷市右京塚", {}},
    {"1980036", U"東京都青梅市河辺町", {}},
    {"0270203", U"岩手県宮古市津軽石", {}},
    {"5900016", U"大阪府堺市堺区中田出井町", {}},
    {"0800831", U"北海道帯広市稲田町南", {}},
    {"3170055", U"茨城県日立市宮田町", {}},
    {"6500046", U"兵庫県神戸市中央区港島中町", {}},
    {"6230011", U"京都府綾部市青野町", {}},
    {"0640804", U"北海道札幌市中央区南四条西", {}},
    {"9100067", U"福井県福井市新田塚", {}},
    {"2280024", U"神奈川県座間市入谷", {}},
    {"8100001", U"福岡県福岡市中央区天神", {}},
    {"1008792", U"東京都千代田区大手町２−３−１", U"日本郵便　株式会社"},
};

std::string CodeOf(TextView postalCode, TextView address) {
  const AddressBarcode barcode = CustomerBarcodeFor(postalCode, {Text(address)}, kListed);
  EXPECT_EQ(barcode.refusal, BarcodeRefusal::None) << ToUtf8(address);
  return BarcodeText(barcode.characters);
}

// The worked examples of Japan Post's "郵便番号・バーコードマニュアル": its test table (p25),
// the overview (p17), the truncations (p20) and the business code (p22); and its extraction rule
// (p19) on a last kanji numeral that no number word follows.
TEST(CustomerBarcode, GivesTheManualsCodesForItsAddresses) {
  const struct {
    TextView code, address;
    const char* expected;
  } cases[] = {
      {U"100-0013", U"東京都千代田区霞が関1丁目3番2号　郵便プラザ503室",
       "STC 1 0 0 0 0 1 3 1 - 3 - 2 - 5 0 3 CC4 CC4 CC4 CC4 9 SPC"},
      {U"263-0023", U"千葉市稲毛区緑町3丁目30-8　郵便ビル403号",
       "STC 2 6 3 0 0 2 3 3 - 3 0 - 8 - 4 0 3 CC4 CC4 CC4 5 SPC"},
      {U"014-0113", U"秋田県大仙市堀見内　南田茂木　添60-1",
       "STC 0 1 4 0 1 1 3 6 0 - 1 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC8 SPC"},
      {U"110-0016", U"東京都台東区台東5-6-3　ABCビル10F",
       "STC 1 1 0 0 0 1 6 5 - 6 - 3 - 1 0 CC4 CC4 CC4 CC4 CC4 9 SPC"},
      {U"060-0906", U"北海道札幌市東区北六条東4丁目　郵便センター6号館",
       "STC 0 6 0 0 9 0 6 4 - 6 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 9 SPC"},
      {U"065-0006", U"北海道札幌市東区北六条東8丁目　郵便センター10号館",
       "STC 0 6 5 0 0 0 6 8 - 1 0 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 9 SPC"},
      {U"407-0033", U"山梨県韮崎市龍岡町下條南割　韮崎400",
       "STC 4 0 7 0 0 3 3 4 0 0 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 - SPC"},
      {U"273-0102", U"千葉県鎌ケ谷市右京塚　東3丁目-20-5　郵便・A&bコーポB604号",
       "STC 2 7 3 0 1 0 2 3 - 2 0 - 5 CC1 1 6 0 4 CC4 CC4 0 SPC"},
      {U"198-0036", U"東京都青梅市河辺町十一丁目六番地一号　郵便タワー601",
       "STC 1 9 8 0 0 3 6 1 1 - 6 - 1 - 6 0 1 CC4 CC4 CC4 CC8 SPC"},
      {U"027-0203", U"岩手県宮古市大字津軽石第二十一地割大淵川480",
       "STC 0 2 7 0 2 0 3 2 1 - 4 8 0 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC5 SPC"},
      {U"590-0016", U"大阪府堺市堺区中田出井町四丁六番十九号",
       "STC 5 9 0 0 0 1 6 4 - 6 - 1 9 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC2 SPC"},
      {U"080-0831", U"北海道帯広市稲田町南七線　西28",
       "STC 0 8 0 0 8 3 1 7 - 2 8 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC7 SPC"},
      {U"317-0055", U"茨城県日立市宮田町6丁目7-14　ABCビル2F",
       "STC 3 1 7 0 0 5 5 6 - 7 - 1 4 - 2 CC4 CC4 CC4 CC4 CC4 CC1 SPC"},
      {U"650-0046", U"神戸市中央区港島中町9丁目7-6　郵便シティA棟1F1号",
       "STC 6 5 0 0 0 4 6 9 - 7 - 6 CC1 0 1 - 1 CC4 CC4 CC4 5 SPC"},
      {U"623-0011", U"京都府綾部市青野町綾部6-7　LプラザB106",
       "STC 6 2 3 0 0 1 1 6 - 7 CC2 1 CC1 1 1 0 6 CC4 CC4 CC4 4 SPC"},
      {U"064-0804", U"札幌市中央区南四条西29丁目1524-23　第2郵便ハウス501",
       "STC 0 6 4 0 8 0 4 2 9 - 1 5 2 4 - 2 3 - 2 - 3 SPC"},
      {U"910-0067", U"福井県福井市新田塚3丁目80-25　J1ビル2-B",
       "STC 9 1 0 0 0 6 7 3 - 8 0 - 2 5 CC1 9 1 - 2 CC1 9 SPC"},
      {U"228-0024", U"神奈川県座間市入谷6丁目3454-5　郵便ハイツ6-1108",
       "STC 2 2 8 0 0 2 4 6 - 3 4 5 4 - 5 - 6 - 1 1 2 SPC"},
      {U"100-8792", U"東京都千代田区大手町2-3-1",
       "STC 1 0 0 8 7 9 2 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 0 SPC"},
      {U"810-0001", U"福岡市中央区天神二丁目十四番地の八",
       "STC 8 1 0 0 0 0 1 2 - 1 4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC8 SPC"},
  };
  for (const auto& c : cases) EXPECT_EQ(CodeOf(c.code, c.address), c.expected) << c.expected;
}

TEST(CustomerBarcode, ExtractsTheAddressNumberStepByStep) {
  const struct {
    TextView afterTown;
    const char* number;
  } cases[] = {
      {U"東3丁目-20-5　郵便・A&bコーポB604号", "3-20-5B604"},  // the manual's p19 walk-through
      {U"１丁目３番２号", "1-3-2"},                            // full-width digits
      {U"一丁目三番地の二", "1-3"},  // a kanji numeral counts only before a number word
      {U"一丁目三ツ星ビル", "1"},
      {U"百一番地", "101"},
      {U"二十八号　三ツ星ビル", "28"},  // a kanji numeral inside a name is a word
      {U"1ー2ー3　コーポ", "1-2-3"},    // the long-vowel mark between digits
      {U"", ""},
      {U"郵便局気付", ""},  // no number at all
      {U"ABC棟", ""},       // letters in a row are a name
  };
  for (const auto& c : cases) EXPECT_EQ(AddressNumber(c.afterTown), c.number) << c.number;
}

TEST(CustomerBarcode, SplitsWhereverTheUserStartsTheAddress) {
  const std::vector<Text> lines[] = {
      {U"東京都", U"千代田区霞が関1-3-2"},    // a line break inside the address
      {U"千代田区霞ヶ関１－３－２"},          // another spelling and full-width digits
      {U"霞が関一丁目三番二号"},              // the town alone
      {U"東京都千代田区　霞が関", U"1-3-2"},  // the number on a line of its own
  };
  for (const auto& address : lines) {
    const AddressBarcode barcode = CustomerBarcodeFor(U"1000013", address, kListed);
    EXPECT_EQ(barcode.refusal, BarcodeRefusal::None) << ToUtf8(address[0]);
    EXPECT_EQ(barcode.addressNumber, "1-3-2") << ToUtf8(address[0]);
  }
}

TEST(CustomerBarcode, PadsAnAddressWithoutNumberAndABoxNumber) {
  EXPECT_EQ(CodeOf(U"1000013", U"東京都千代田区霞が関"),
            "STC 1 0 0 0 0 1 3 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 3 SPC");
  // A box's collective code with the box number (p22: 980-8691, box 215).
  EXPECT_EQ(CodeOf(U"980-8691", U"仙台市青葉区　仙台中央郵便局私書箱第215号"),
            "STC 9 8 0 8 6 9 1 2 1 5 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 1 SPC");
}

TEST(CustomerBarcode, RefusesWhatItCannotCodeAndSaysWhy) {
  const struct {
    TextView code, address;
    BarcodeRefusal refusal;
  } cases[] = {
      {U"", U"東京都千代田区霞が関1-3-2", BarcodeRefusal::NoPostalCode},
      {U"100-001", U"東京都千代田区霞が関1-3-2", BarcodeRefusal::NoPostalCode},
      {U"100-0000", U"東京都千代田区1-3-2", BarcodeRefusal::Representative},
      {U"999-9999", U"東京都千代田区霞が関1-3-2", BarcodeRefusal::NotListed},
      {U"100-0013", U"東京都千代田区永田町1-3-2", BarcodeRefusal::TownNotFound},
  };
  for (const auto& c : cases) {
    const AddressBarcode barcode = CustomerBarcodeFor(c.code, {Text(c.address)}, kListed);
    EXPECT_EQ(barcode.refusal, c.refusal) << ToUtf8(c.code);
    EXPECT_TRUE(barcode.characters.empty());
    EXPECT_FALSE(BarcodeRefusalText(c.refusal).empty());
  }
}

TEST(CustomerBarcode, DrawsThreeBarsACharacterAndReadsThemBack) {
  const auto characters = BarcodeCharacters("2730102", "3-20-5B604");
  const std::vector<Bar> bars = BarcodeBars(characters);
  ASSERT_EQ(bars.size(), 67u);  // start and stop two bars each, 21 characters of three
  // The start code is a long bar and a lower half-long one; the stop code the other way round.
  EXPECT_EQ(bars[0], Bar::Long);
  EXPECT_EQ(bars[1], Bar::Descender);
  EXPECT_EQ(bars[65], Bar::Descender);
  EXPECT_EQ(bars[66], Bar::Long);
  EXPECT_EQ(ReadBarcodeBars(bars), characters);

  std::vector<Bar> damaged = bars;
  damaged[10] = damaged[10] == Bar::Long ? Bar::Timing : Bar::Long;
  EXPECT_NE(ReadBarcodeBars(damaged), characters);
  damaged = bars;
  damaged.pop_back();
  EXPECT_TRUE(ReadBarcodeBars(damaged).empty());
}

}  // namespace
}  // namespace pk
