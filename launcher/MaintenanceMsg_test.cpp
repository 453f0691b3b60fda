/*
 * Checks that a maintenance message needs all six texts as strings and that TextOf picks one by
 * language number.
 */
#include "launcher/MaintenanceMsg.h"

#include <gtest/gtest.h>

namespace {

TEST(MaintenanceMsgTest, MapsAllSixTextsAndPicksOnePerLanguage) {
  const std::optional<MaintenanceMsg> m = MaintenanceMsg::FromJson(
      R"({"kor": "k", "eng": "e", "jpn": "j", "chn": "c", "twn": "t", "brpt": "b"})");
  ASSERT_TRUE(m.has_value());
  // The numbers follow LauncherStringTable::Language, so 0 is English and 1 Korean; 6 is MAX,
  // names no language and gives the English text.
  const struct {
    int language;
    const char* text;
  } cases[] = {{0, "e"}, {1, "k"}, {2, "j"}, {3, "c"}, {4, "t"}, {5, "b"}, {6, "e"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    EXPECT_EQ(m->TextOf(c.language), c.text);
  }
}

TEST(MaintenanceMsgTest, RefusesAMessageWithoutEveryText) {
  // The last two cases are nearly complete: one lacks "brpt", the other has a number as "eng".
  for (const char* text : {"", "plain text", R"(["eng"])", R"({"kor": "k", "eng": "e", "jpn": "j", "chn": "c", "twn": "t"})",
                           R"({"kor": "k", "eng": 1, "jpn": "j", "chn": "c", "twn": "t", "brpt": "b"})"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(MaintenanceMsg::FromJson(text).has_value());
  }
}

}  // namespace
