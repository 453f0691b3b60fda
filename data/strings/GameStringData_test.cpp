/*
 * Checks the per-language text lookups, the expansion of string tags and the day names against
 * small tables built for each test. The fixture gives the English table rows for special cases,
 * such as an empty text, a null text and a text that names itself, while each other language holds
 * a single row. The tests go through GameStringData and look into the CachedData maps to see what
 * a lookup left behind. A miss shows as the key behind "W!".
 */
#include <gtest/gtest.h>

#include "data/store/GameDB.h"
#include "data/store/LegacyStringHash.h"
#include "data/store/testdata/LogCapture.h"
#include "data/strings/StringsTestSupport.h"

namespace {

class Strings : public StringsTest {
 protected:
  void SetUp() override {
    StringsTest::SetUp();
    // "empty" and "absent" differ on purpose: the first has a text of length zero, the second a
    // row without a text. "both" nests the tag of another row, and "self" nests its own.
    tables.Add("GameStringData_Eng", R"([
        {"key": "popUp_btn_use", "text": "Use"},
        {"key": "empty", "text": ""},
        {"key": "absent", "text": null},
        {"key": "wow", "text": "WOW! Nice"},
        {"key": "sword", "text": "Sword"},
        {"key": "both", "text": "a <string key=\"sword\"/> b"},
        {"key": "self", "text": "x <string key=\"self\"/> x"},
        {"key": "common_sunday", "text": "Sunday"},
        {"key": "common_saturday", "text": "Saturday"}])")
        .Add("GameStringData_Kor", R"([{"key": "popUp_btn_use", "text": "사용"}])")
        .Add("GameStringData_Jpn", R"([{"key": "popUp_btn_use", "text": "使用"}])")
        .Add("GameStringData_Chn", R"([{"key": "popUp_btn_use", "text": "使用简"}])")
        .Add("GameStringData_Twn", R"([{"key": "popUp_btn_use", "text": "使用繁"}])")
        .Add("GameStringData_Brpt", R"([{"key": "popUp_btn_use", "text": "Usar"}])")
        .Open();
  }
};

TEST_F(Strings, EveryLanguageReadsItsOwnTable) {
  const std::pair<LanguageType, const char*> cases[] = {
      {LanguageType::ENG, "Use"}, {LanguageType::KOR, "사용"},   {LanguageType::JPN, "使用"},
      {LanguageType::CHN, "使用简"}, {LanguageType::TWN, "使用繁"}, {LanguageType::BRPT, "Usar"},
  };
  for (const auto& [language, text] : cases) {
    // The explicit language is asked before ChangeLanguage, so this answer cannot come from the
    // current language having been switched already.
    EXPECT_EQ(GameStringData::Find2("popUp_btn_use", language), text);
    GameStringData::ChangeLanguage(language);
    EXPECT_EQ(GameStringData::Find2("popUp_btn_use"), text);
    EXPECT_EQ(GameStringData::FindByCache("popUp_btn_use"), text);
  }
}

TEST_F(Strings, BeforeTheFirstLanguageChangeTheEnglishTableAnswers) {
  // MAX stands for no language chosen yet, and lookups then use the English table.
  EXPECT_EQ(GameStringData::_currentLanguage, LanguageType::MAX);
  EXPECT_EQ(GameStringData::Find2("popUp_btn_use"), "Use");
  EXPECT_EQ(GameStringData::FindByCache("popUp_btn_use"), "Use");
}

TEST_F(Strings, AMissingKeyShowsTheMarkerAndIsAskedForAgain) {
  GameStringData::ChangeLanguage(LanguageType::KOR);
  // "sword" exists in the English table but not in the Korean one, so the marker also shows that a
  // miss does not fall back to English.
  EXPECT_EQ(GameStringData::Find2("sword"), "W!sword");
  EXPECT_TRUE(GameStringData_Kor::CachedData.empty());
  EXPECT_EQ(GameStringData::Find2("sword"), "W!sword");
  // Starts as true so that the false below must have been written by the lookup.
  bool ok = true;
  EXPECT_EQ(GameStringData::Find2("nothing", ok), "W!nothing");
  EXPECT_FALSE(ok);
}

TEST_F(Strings, EmptyAndNoneKeysGiveTheEmptyTextWithoutALookup) {
  for (LanguageType language : {LanguageType::ENG, LanguageType::KOR, LanguageType::MAX}) {
    EXPECT_EQ(GameStringData::Find2("", language), "");
    EXPECT_EQ(GameStringData::Find2(NullableString(), language), "");
  }
  EXPECT_TRUE(GameStringData_Eng::CachedData.empty());
}

TEST_F(Strings, SuccessIsTheLookupsOwnHitNotTheAbsenceOfWBang) {
  // "empty" returns "" and still counts as found. "WOW! Nice" contains "W!" from its third
  // character, so a search for the marker in the result would wrongly report a miss.
  bool ok = false;
  EXPECT_EQ(GameStringData::Find2("empty", ok), "");
  EXPECT_TRUE(ok);
  EXPECT_EQ(GameStringData::Find2("wow", ok), "WOW! Nice");
  EXPECT_TRUE(ok);
}

TEST_F(Strings, AnAbsentTextIsCachedAndStillShowsTheMarker) {
  EXPECT_EQ(GameStringData::Find2("absent"), "W!absent");
  // The cache is keyed by the hash of the key, so the test has to hash "absent" the same way to
  // find its entry.
  const auto it = GameStringData_Eng::CachedData.find(LegacyStringHash::Get(std::string_view("absent")));
  ASSERT_NE(it, GameStringData_Eng::CachedData.end());
  EXPECT_TRUE(it->second.IsNull());
}

TEST_F(Strings, TextsReadOnceAnswerFromTheCacheWithTheStoreClosed) {
  GameStringData::ChangeLanguage(LanguageType::KOR);
  EXPECT_EQ(GameStringData::Find2("popUp_btn_use"), "사용");
  GameStringData::ChangeLanguage(LanguageType::ENG);
  EXPECT_EQ(GameStringData::Find2("popUp_btn_use"), "Use");
  // From here on the store cannot answer. The two texts read above still come back, even through
  // FindNoCache, while the English "sword" was never read and so gives the marker.
  GameDB::Cleanup(false);
  GameStringData::ChangeLanguage(LanguageType::KOR);
  EXPECT_EQ(GameStringData::Find2("popUp_btn_use"), "사용");
  EXPECT_EQ(GameStringData::FindNoCache("popUp_btn_use", LanguageType::ENG), "Use");
  EXPECT_EQ(GameStringData::Find2("sword", LanguageType::ENG), "W!sword");
}

TEST_F(Strings, ChangeLanguageMovesTheFontFallbackOnlyOnAChange) {
  // The fallback name ends in this tag, so it must be set before the language changes.
  MirelLanguageSetting::_languageTag = std::string("ko");
  GameStringData::ChangeLanguage(LanguageType::KOR);
  GameStringData::ChangeLanguage(LanguageType::KOR);
  EXPECT_EQ(Fallbacks(), std::vector<std::string>{"mirelfont_20250801a/ko"});
  // Both calls are recorded here although the second changed nothing; just the font fallback is
  // skipped for a repeated language.
  EXPECT_EQ(LanguageTypes(), (std::vector<LanguageType>{LanguageType::KOR, LanguageType::KOR}));
}

TEST_F(Strings, StringTagsExpand) {
  EXPECT_EQ(GameStringData::ParseStringData("<string key=\"sword\"/> and <string key=\"sword\"/>"), "Sword and Sword");
  EXPECT_EQ(GameStringData::ParseStringData("<string key=\"nope\"/>+<string key=\"nope\"/>"), "W!nope+W!nope");
  // The text of "both" brings in a new tag, which is expanded in turn: [both] becomes [a <sword>
  // b], then [a Sword b].
  EXPECT_EQ(GameStringData::ParseStringData("[<string key=\"both\"/>]"), "[a Sword b]");
  EXPECT_EQ(GameStringData::ParseStringData(NullableString()), "");
  // Capturing starts after the well-formed cases, so the counts below belong to the broken tags
  // alone.
  LogCapture log;
  EXPECT_EQ(GameStringData::ParseStringData("open <string key=\"sword no closer"), "open <string key=\"sword no closer");
  EXPECT_TRUE(log.Lines().empty());
  // An opener with no closer at all passes silently, but a closer that stands before the opener
  // logs one error. The text comes back unchanged in both cases.
  EXPECT_EQ(GameStringData::ParseStringData("\"/> closer first <string key=\"sword"),
            "\"/> closer first <string key=\"sword");
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"[GameStringData] Parse Error : "});
}

TEST_F(Strings, AStringTagThatReachesItselfStops) {
  LogCapture log;
  const std::string out = GameStringData::ParseStringData("<string key=\"self\"/>");
  // The tag is still in the output, which shows that expansion gave up rather than finished; one
  // log line goes with it.
  EXPECT_NE(out.find("<string key=\"self\"/>"), std::string::npos);
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(Strings, DayNames) {
  EXPECT_EQ(GameStringData::GetDayString(0), "Sunday");
  // Sunday answers to both 0 and 7. Day 3 has no row here, so its marker reveals the key that was
  // asked for, and numbers outside 0 to 7 give "" instead of a marker.
  EXPECT_EQ(GameStringData::GetDayString(7), "Sunday");
  EXPECT_EQ(GameStringData::GetDayString(6), "Saturday");
  EXPECT_EQ(GameStringData::GetDayString(3), "W!common_wednesday");
  EXPECT_EQ(GameStringData::GetDayString(-1), "");
  EXPECT_EQ(GameStringData::GetDayString(8), "");
}

}  // namespace
