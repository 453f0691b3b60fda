/*
 * Checks the formatting of numbers into text patterns such as "{*100}%", where a placeholder may
 * scale or divide the value. SetUp adds the string rows that the key lookups read, while Pattern
 * passes its pattern straight in. The cases pin exact texts, so any change in cutting decimals or
 * in the fallback for a missing key shows up here.
 */
#include <gtest/gtest.h>

#include "data/store/testdata/LogCapture.h"
#include "data/strings/StringsTestSupport.h"

namespace {

class ValuePatterns : public StringsTest {
 protected:
  void SetUp() override {
    StringsTest::SetUp();
    tables.Add("GameStringData_Eng", R"([
        {"key": "stat_pct", "text": "{*100}%"},
        {"key": "ctl_two", "text": "{*100} and {/10}"},
        {"key": "ctl_plus", "text": "up {+*100}%"},
        {"key": "ctl_none", "text": "no placeholder"},
        {"key": "ctl_noop", "text": "{*}"},
        {"key": "empty", "text": ""}])")
        .Open();
  }
  static std::string Pattern(const char* pattern, double value) {
    return GameStringData::InsertValueAtPatternString(pattern, value, true);
  }
};

TEST_F(ValuePatterns, ScalingAndDecimals) {
  struct Case {
    const char* pattern;
    double value;
    const char* text;
  };
  // Results are cut, not rounded: 0.12345 * 100 = 12.345 gives 12.34, and 1.1 * 1.5 = 1.65 gives
  // 1.6.
  const Case cases[] = {
      {"{*100}%", 0.1234, "12.34%"},  {"{*100}%", 0.12345, "12.34%"}, {"{*100}%", 0.29, "29%"},
      {"{*1.0}", 2.0, "2.0"},         {"{*1.5}", 2.0, "3"},           {"{*1.5}", 1.1, "1.6"},
      {"{.5}", 1.239, "1.23"},        {"{}", 1.239, "1.23"},          {"{}", -1.239, "-1.23"},
      {"{/2}", 5.0, "2.5"},           {"{/-2}", 5.0, "-2.5"},         {"{*-3}", 2.0, "-6"},
      // The operator runs across braces: one placeholder from the first "{" on.
      {"a {} b {*10}", 0.5, "a 0.5"},
      {"a {} b {} c", 0.5, "a 0.5 c"},
  };
  for (const Case& c : cases) EXPECT_EQ(Pattern(c.pattern, c.value), c.text) << c.pattern << " " << c.value;
}

TEST_F(ValuePatterns, WithoutValueCastTheValueIsOnlyCut) {
  // With the last argument false the factor 100 is ignored: 0.1239 is cut to 0.12 and the text
  // around the placeholder stays.
  EXPECT_EQ(GameStringData::InsertValueAtPatternString("{*100}%", 0.1239, false), "0.12%");
}

TEST_F(ValuePatterns, NoPlaceholderAndMissingKeysGiveUnknown) {
  EXPECT_EQ(Pattern("plain", 1), "UNKNOWN");
  EXPECT_EQ(GameStringData::GetAbilityValueText("missing_key", 1, true), "UNKNOWN");
  EXPECT_EQ(GameStringData::GetAbilityValueText("", 1, true), "UNKNOWN");
  EXPECT_EQ(GameStringData::GetAbilityValueText("stat_pct", 0.5, true), "50%");
}

TEST_F(ValuePatterns, DivisionByZeroIsAnError) {
  EXPECT_THROW(Pattern("{/0}", 1), std::domain_error);
  try {
    Pattern("{/-0}", 1);
  } catch (const std::domain_error& e) {
    EXPECT_STREQ(e.what(), "0으로 나눌 수 없습니다.");
  }
}

TEST_F(ValuePatterns, Truncate) {
  // In doubles 0.29 * 100 is slightly below 29, so a plain cut to two decimals would give 28.99.
  EXPECT_EQ(GameStringData::Truncate(0.29 * 100, 2), 29);
  EXPECT_EQ(GameStringData::Truncate(1.239, 2), 1.23);
  EXPECT_EQ(GameStringData::Truncate(-1.239, 2), -1.23);
}

TEST_F(ValuePatterns, SkillControlTexts) {
  // Both placeholders get the first one's result, 0.5 * 100 = 50; the division by 10 does not
  // show.
  EXPECT_EQ(GameStringData::GetSkillControlTooltip("ctl_two", 0.5f), "50 and 50");
  // The plus adds the value to a whole: 100 + 0.2 * 100 = 120.
  EXPECT_EQ(GameStringData::GetSkillControlTooltip("ctl_plus", 0.2f), "up 120%");
  EXPECT_EQ(GameStringData::GetSkillControlTooltip("ctl_none", 1), "");
  EXPECT_EQ(GameStringData::GetSkillControlTooltip("empty", 1), "");
  EXPECT_EQ(GameStringData::GetSkillControlTooltip("missing", 1), "");
  EXPECT_THROW(GameStringData::GetSkillControlTooltip("ctl_noop", 1), std::invalid_argument);
}

TEST_F(ValuePatterns, RuneBuffs) {
  EXPECT_EQ(GameStringData::GetRuneBuffValuePattern(8), "{}");
  EXPECT_EQ(GameStringData::GetRuneBuffValuePattern(19), "{*100}%");
  // Type 2 has no name, yet its pattern is still a usable "{}".
  EXPECT_EQ(GameStringData::GetRuneBuffTypeName(2), "UNKNOWN");
  EXPECT_EQ(GameStringData::GetRuneBuffValuePattern(2), "{}");
  EXPECT_EQ(GameStringData::GetRuneBuffString(1, 0.05f), "치명 확율 +5%");
  EXPECT_EQ(GameStringData::GetRuneBuffString(9, 120.0f), "공격력 +120");
}

}  // namespace
