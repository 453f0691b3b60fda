/*
 * Checks that a string table asset is mapped entry by entry and that text of another shape gives
 * no table but a reason.
 */
#include "launcher/LauncherStringTables.h"

#include <gtest/gtest.h>

namespace {

// Entries keep their order; absent texts stay empty and entries that are
// no objects are skipped.
TEST(LauncherStringTablesTest, MapsEveryEntryOfTheTable) {
  std::string error;
  // The bare 7 between the two objects is dropped, so "ui_retry" moves up to index 1 and the size
  // is 2.
  const std::optional<LauncherStringTables> t = LauncherStringTables::FromJson(
      R"({"stringData_launcher": [{"key": "ui_quit", "kor": "k", "eng": "Quit"}, 7, {"key": "ui_retry", "brpt": "b"}]})",
      &error);
  ASSERT_TRUE(t.has_value()) << error;
  ASSERT_EQ(t->stringData_launcher.size(), 2u);
  EXPECT_EQ(t->stringData_launcher[0].key, "ui_quit");
  EXPECT_EQ(t->stringData_launcher[0].eng, "Quit");
  EXPECT_EQ(t->stringData_launcher[0].kor, "k");
  EXPECT_TRUE(t->stringData_launcher[0].jpn.empty());
  EXPECT_EQ(t->stringData_launcher[1].key, "ui_retry");
  EXPECT_EQ(t->stringData_launcher[1].brpt, "b");
}

TEST(LauncherStringTablesTest, RefusesTextOfAnotherShape) {
  // The cases cover empty text, broken JSON, a wrong member name, an object in place of the array,
  // and an array at the top.
  for (const char* text : {"", "{", R"({"stringData": []})", R"({"stringData_launcher": {}})", "[]"}) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(LauncherStringTables::FromJson(text, &error).has_value());
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
