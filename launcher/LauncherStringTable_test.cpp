/*
 * Checks the launcher's string table through its static functions: how the language is chosen, how
 * lookups fall back, how backslash pairs and maintenance messages become text, and whether the
 * real table holds the launcher's keys. Table, language and preferences are process-wide state, so
 * the fixture resets them around each test.
 */
#include "launcher/LauncherStringTable.h"

#include <gtest/gtest.h>

#include "services/testing/RecordingPlatform.h"

#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "launcher/LauncherStringAsset.h"

namespace {

// In the raw string, the doubled backslash before n reaches the JSON parser as an escaped
// backslash, so the parsed text holds a backslash and an n, not a line break.
constexpr const char* kTable = R"({"stringData_launcher": [
  {"key": "hello", "kor": "annyeong", "eng": "hello\\nthere", "jpn": "", "chn": "nihao", "twn": "", "brpt": "ola"},
  {"key": "only_eng", "kor": "", "eng": "english", "jpn": "", "chn": "", "twn": "", "brpt": ""},
  {"key": "empty", "kor": "", "eng": "", "jpn": "", "chn": "", "twn": "", "brpt": ""}]})";

class LauncherStringTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The preferences live in a temp file that an earlier run may have filled, so they are
    // emptied. Reset then reopens the language choice, which is otherwise made once.
    engine::Prefs::Instance().Load(engine::Paths::TempDir() / "launcher-strings-prefs.json");
    engine::Prefs::Instance().DeleteAll();
    LauncherStringTable::Reset();
    ASSERT_TRUE(LauncherStringTable::Load(kTable));
  }
  void TearDown() override {
    engine::Prefs::Instance().DeleteAll();
    LauncherStringTable::Reset();
    LauncherStringTable::SystemLanguage = "English";
  }
};

TEST_F(LauncherStringTableTest, TheLanguageComesFromThePreferenceThenTheSystem) {
  struct Case {
    const char* stored;
    const char* system;
    LauncherStringTable::Language language;
  };
  // A stored value wins over the system even when it is unknown: "xyz" on a Korean system gives
  // English. With an empty preference the system language decides, and a Japanese system gives
  // English.
  const Case cases[] = {
      {"kor", "English", LauncherStringTable::Language::KOR}, {"brpt", "Korean", LauncherStringTable::Language::BRPT},
      {"xyz", "Korean", LauncherStringTable::Language::ENG},  {"", "Japanese", LauncherStringTable::Language::ENG},
      {"", "ChineseTraditional", LauncherStringTable::Language::TWN},
      {"", "ChineseSimplified", LauncherStringTable::Language::CHN},
      {"", "Portuguese", LauncherStringTable::Language::BRPT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + "/" + c.system);
    LauncherStringTable::Reset();
    engine::Prefs::Instance().SetString("LanguageType2", c.stored);
    LauncherStringTable::SystemLanguage = c.system;
    LauncherStringTable::LoadCurrentLang();
    EXPECT_EQ(LauncherStringTable::currentLang(), c.language);
    // Chosen once for the run.
    engine::Prefs::Instance().SetString("LanguageType2", "kor");
    LauncherStringTable::LoadCurrentLang();
    EXPECT_EQ(LauncherStringTable::currentLang(), c.language);
  }
}

TEST_F(LauncherStringTableTest, TheSystemLanguageIsThePlatformsWhenItNamesOne) {
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  platform.deviceInfo.system_language = "Korean";
  LauncherStringTable::TakeSystemLanguage();
  LauncherStringTable::LoadCurrentLang();
  EXPECT_EQ(LauncherStringTable::currentLang(), LauncherStringTable::Language::KOR);
  platform.deviceInfo.system_language.clear();
  LauncherStringTable::TakeSystemLanguage();
  EXPECT_EQ(LauncherStringTable::SystemLanguage, "Korean") << "kept when the platform names none";
}

TEST_F(LauncherStringTableTest, LookupsFallBackToEnglishAndMarkWhatIsMissing) {
  // Nothing in this test calls LoadCurrentLang, so the Korean text below shows that the choice is
  // made without it.
  engine::Prefs::Instance().SetString("LanguageType2", "kor");
  ASSERT_TRUE(LauncherStringTable::Load(kTable));
  EXPECT_EQ(LauncherStringTable::GetString("hello"), "annyeong");
  EXPECT_EQ(LauncherStringTable::GetString("only_eng"), "english");
  EXPECT_EQ(LauncherStringTable::GetString("empty"), "E!empty");
  EXPECT_EQ(LauncherStringTable::GetString("nothing"), "W!nothing");
}

TEST_F(LauncherStringTableTest, BackslashNBecomesALineBreak) {
  EXPECT_EQ(LauncherStringTable::GetString("hello"), "hello\nthere");
}

TEST_F(LauncherStringTableTest, MaintenanceMessagesNeedAllSixLanguages) {
  // Empty texts are accepted, a missing key is not.
  EXPECT_EQ(LauncherStringTable::MaintenanceText(
                R"({"kor": "k", "eng": "closed\\nsoon", "jpn": "", "chn": "", "twn": "", "brpt": ""})"),
            "closed\nsoon");
  EXPECT_FALSE(LauncherStringTable::MaintenanceText(R"({"eng": "closed"})").has_value());
  EXPECT_FALSE(LauncherStringTable::MaintenanceText("not json").has_value());
}

TEST_F(LauncherStringTableTest, TheSceneTableHasEveryKeyTheLauncherUses) {
  ASSERT_TRUE(LauncherStringTable::Load(LauncherStringAsset::Text()));
  for (const char* key : {"msg_touch_to_start", "msg_network_error", "msg_ltewarning_download", "msg_lefttime",
                          "msg_download_completed", "ui_download", "ui_quit", "ui_notice", "must_update"}) {
    // Both failure marks, "W!" and "E!", hold an exclamation mark, so one search catches a missing
    // key and an empty text; a text with its own exclamation mark would fail too.
    EXPECT_EQ(LauncherStringTable::GetString(key).find('!'), std::string::npos) << key;
  }
}

}  // namespace
