/*
 * Tests joining a name with an honorific, and the one-line stored form of an honorific.
 * NameWithHonorific converts both parts to full width, half-width kana included, and joins them
 * with an ideographic space. It gives nullopt when either part is empty. HonorificLine and
 * HonorificOfLine must undo each other.
 */
#include "core/card/honorific.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

TEST(NameWithHonorific, JoinsInFullWidthWithAnIdeographicSpaceOnlyWhenBothAreThere) {
  const struct {
    Text name;
    Text honorific;
    std::optional<Text> joined;
  } cases[] = {
      {U"山田", U"様", U"山田　様"},
      {U"yamada", U"殿", U"ｙａｍａｄａ　殿"},
      {U"ﾔﾏﾀﾞ", U"ｻﾏ", U"ヤマダ　サマ"},
      // A typed "?" stays a question mark; only a character lost to the code page is a narrow one.
      {U"ya?da", U"様", U"ｙａ？ｄａ　様"},
      {U"山田 太郎", U"御中", U"山田　太郎　御中"},
      {U"", U"様", std::nullopt},
      {U"山田", U"", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NameWithHonorific(c.name, c.honorific), c.joined) << ToUtf8(c.name);
}

TEST(HonorificLine, ADashStandsForNoneAndAnEmptyLineForTheUsualOne) {
  const struct {
    Text line;
    Text honorific;
  } cases[] = {{U"-", U""}, {U"", U"様"}, {U"殿", U"殿"}, {U"--", U"--"}};
  // A single "-" reads as no honorific and an empty line as 様, while "--" is not special and comes
  // back unchanged.
  for (const auto& c : cases) EXPECT_EQ(HonorificOfLine(c.line), c.honorific) << ToUtf8(c.line);
  // Writing an empty honorific as "-" keeps it from being read back as the default 様.
  EXPECT_EQ(HonorificLine(U""), U"-");
  EXPECT_EQ(HonorificLine(U"御中"), U"御中");
  for (const Text honorific : {U"", U"様", U"先生"})
    EXPECT_EQ(HonorificOfLine(HonorificLine(honorific)), honorific) << ToUtf8(honorific);
}

}  // namespace
}  // namespace pk
