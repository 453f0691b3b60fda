/*
 * Checks lookups, the language choice and the maintenance message through the static string table.
 * Every test starts from Reset with no stored preferences and a two-key table in Resource, which
 * takes effect only once the test calls Load. The first GetString settles the language, so a test
 * stores its preference before that.
 */
#include "launcher/MirelLauncherStrings.h"

#include <gtest/gtest.h>

#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"

namespace {

class MirelLauncherStringsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Prefs::Instance().Load(engine::Paths::TempDir() / "launcher2-strings-prefs.json");
    engine::Prefs::Instance().DeleteAll();
    MirelLauncherStrings::Reset();
    // In this raw string "\\n" is a JSON-escaped backslash and an n; after parsing, the lookup's
    // unescaping makes it a line break.
    MirelLauncherStrings::Resource = R"({"stringData_launcher": [
      {"key": "a", "kor": "", "eng": "one\\ntwo", "jpn": "ichi", "chn": "", "twn": "", "brpt": ""},
      {"key": "blank", "kor": "", "eng": "", "jpn": "", "chn": "", "twn": "", "brpt": ""}]})";
  }
  void TearDown() override {
    engine::Prefs::Instance().DeleteAll();
    MirelLauncherStrings::Reset();
  }
};

TEST_F(MirelLauncherStringsTest, MarkersForEveryMissingText) {
  EXPECT_EQ(MirelLauncherStrings::GetString("a"), "W!a");  // loaded: nothing yet
  ASSERT_TRUE(MirelLauncherStrings::Load());
  EXPECT_EQ(MirelLauncherStrings::GetString("a"), "one\ntwo");
  EXPECT_EQ(MirelLauncherStrings::GetString("blank"), "E!blank");
  EXPECT_EQ(MirelLauncherStrings::GetString("none"), "W!none");
  MirelLauncherStrings::Unload();
  EXPECT_EQ(MirelLauncherStrings::GetString("a"), "N!a");
  // A non-empty Resource is used instead of the built-in text, so this reaches the parser and
  // fails there.
  MirelLauncherStrings::Resource = "not json";
  EXPECT_FALSE(MirelLauncherStrings::Load());
}

TEST_F(MirelLauncherStringsTest, TheStoredLanguageAndTheMaintenanceMessage) {
  engine::Prefs::Instance().SetString("LanguageType2", "jpn");
  ASSERT_TRUE(MirelLauncherStrings::Load());
  // This lookup makes the language choice; before it CurrentLangString is empty and the
  // maintenance message would come out in English.
  EXPECT_EQ(MirelLauncherStrings::GetString("a"), "ichi");
  EXPECT_EQ(MirelLauncherStrings::CurrentLangString(), "jpn");
  EXPECT_EQ(MirelLauncherStrings::LoadMaintenanceMessage(""), "EMPTY MAINTENANCE MESSAGE");
  EXPECT_EQ(MirelLauncherStrings::LoadMaintenanceMessage("{}"), "EMPTY MAINTENANCE MESSAGE");
  EXPECT_EQ(MirelLauncherStrings::LoadMaintenanceMessage(
                R"({"kor": "", "eng": "", "jpn": "shimatte\\nimasu", "chn": "", "twn": "", "brpt": ""})"),
            "shimatte\nimasu");
}

TEST_F(MirelLauncherStringsTest, AnUnknownStoredLanguageIsEnglish) {
  engine::Prefs::Instance().SetString("LanguageType2", "fra");
  MirelLauncherStrings::Load();
  EXPECT_EQ(MirelLauncherStrings::GetString("a"), "one\ntwo");
  EXPECT_EQ(MirelLauncherStrings::CurrentLangString(), "eng");
}

}  // namespace
