/*
 * Follows the choice of app language from the stored preference or the device to the app key, tag,
 * iso and translation codes, and checks the row lookups for languages and nations. Tests that need
 * rows call Open first, since the fixture adds its tables there. Outcomes are read from
 * MirelLanguageSetting's static fields, the stored preference and the recorded popups. Some tests
 * clear the preferences midway, to show whether a later call writes them again.
 */
#include <gtest/gtest.h>

#include "data/store/GameDB.h"
#include "data/strings/GameLanguageData.h"
#include "data/strings/GameNationInfoData.h"
#include "data/strings/StringsTestSupport.h"

namespace {

// "jpn" is the inactive entry, and "xyz" is active although no row of kLanguages names it as its
// app. The order matters, as the index tests count from 0.
constexpr const char* kAppLanguages = R"([
  {"key": "eng", "name_option": "opt_eng", "tag": "en-US", "active": true},
  {"key": "kor", "name_option": "opt_kor", "tag": "ko-KR", "active": true},
  {"key": "jpn", "name_option": "opt_jpn", "tag": "ja-JP", "active": false},
  {"key": "xyz", "name_option": "opt_xyz", "tag": "xx", "active": true}])";
// Two rows lead to "kor" but differ in their translation code, "ko" against "ko-tr", so a test can
// tell which one was used. The French tag maps to "jpn", which makes a device choice easy to
// distinguish from a stored one.
constexpr const char* kLanguages = R"([
  {"tag": "en", "iso": "en", "app": "eng", "trans": "en", "contentlanguage": "EN"},
  {"tag": "ko", "iso": "ko", "app": "kor", "trans": "ko", "contentlanguage": "KO"},
  {"tag": "ko-KR", "iso": "ko", "app": "kor", "trans": "ko-tr", "contentlanguage": "KR"},
  {"tag": "fr-FR", "iso": "fr", "app": "jpn", "trans": "fr", "contentlanguage": "FR"}])";

class Languages : public StringsTest {
 protected:
  // Passing false leaves a single Korean row, so nothing about English can then come from
  // GameLanguageData.
  void Open(bool withEnglishRow = true) {
    std::string languages = kLanguages;
    if (!withEnglishRow) languages = R"([{"tag": "ko", "iso": "ko", "app": "kor", "trans": "ko"}])";
    tables.Add("GameLanguageAppData", kAppLanguages)
        .Add("GameLanguageData", languages)
        .Add("GameStringData_Eng", R"([{"key": "popUp_Restart_LanguageReset", "text": "Restart to apply"}])")
        .Add("GameNationInfoData", R"([{"alpha2": "KR", "continent": "asia", "name": "Korea", "continentIcon": "ic_asia"},
                                       {"alpha2": "XX", "continent": "unknown", "name": "Unknown"}])")
        .Open(tablebuilder::BuildOptions{}, true);
  }
  std::string Stored() { return engine::Prefs::Instance().GetString(MirelLanguageSetting::kPrefKey, "<none>"); }
};

TEST_F(Languages, TheStateStartsEmpty) {
  // Runs without tables: the app key reads as an empty text, while the tag and the translation
  // code are null.
  EXPECT_EQ(MirelLanguageSetting::GetLanguageApp(), "");
  EXPECT_TRUE(MirelLanguageSetting::GetLanguageTag().IsNull());
  EXPECT_TRUE(MirelLanguageSetting::GetLanguageTrans().IsNull());
}

TEST_F(Languages, ThePreloadFillsTheAppLanguageList) {
  Open();
  ASSERT_EQ(GameLanguageAppData::GetLanguageAppDataList().size(), 4u);
  EXPECT_TRUE(GameLanguageAppData::IsActiveLanguageApp("kor"));
  EXPECT_FALSE(GameLanguageAppData::IsActiveLanguageApp("jpn"));
  EXPECT_FALSE(GameLanguageAppData::IsActiveLanguageApp(NullableString()));
  EXPECT_EQ(GameLanguageAppData::GetFirstActiveData()->key, "eng");
  // Inactive languages keep their place in the list, so index 2 is "jpn" and "xyz" stays at 3.
  EXPECT_EQ(GameLanguageAppData::GetLanguageStringByIndex(2), "jpn");
  EXPECT_EQ(GameLanguageAppData::GetLanguageOptionByString("kor"), "opt_kor");
  EXPECT_EQ(GameLanguageAppData::GetLanguageOptionByString("none"), "");
  EXPECT_EQ(GameLanguageAppData::GetLanguageIndexByString("xyz"), 3);
  EXPECT_EQ(GameLanguageAppData::GetLanguageIndexByString("none"), -1);
  GameDB::Cleanup(true);
  EXPECT_TRUE(GameLanguageAppData::GetLanguageAppDataList().empty());
}

TEST_F(Languages, ChoosingALanguageStoresItAndTellsThePlayerOnce) {
  Open();
  // The first choice passes true and shows no popup; the change to "kor" passes false and shows
  // one.
  MirelLanguageSetting::SetLanguage("eng", "en", true);
  EXPECT_TRUE(Popups().empty());
  MirelLanguageSetting::SetLanguage("kor", "ko", false);
  EXPECT_EQ(Popups(), std::vector<std::string>{"Restart to apply"});
  EXPECT_EQ(Stored(), "kor");
  EXPECT_EQ(MirelLanguageSetting::_languageTag, "ko");
  EXPECT_EQ(MirelLanguageSetting::_languageIso, "ko");
  EXPECT_EQ(MirelLanguageSetting::_languageTrans, "ko");
  // With the preference gone, choosing the same language again stores it anew but adds no second
  // popup.
  engine::Prefs::Instance().DeleteAll();
  MirelLanguageSetting::SetLanguage("kor", "ko", false);
  EXPECT_EQ(Popups().size(), 1u);
  EXPECT_EQ(Stored(), "kor");
}

TEST_F(Languages, AnInactiveKeyTakesTheFirstActiveLanguage) {
  Open();
  MirelLanguageSetting::SetLanguage("eng", "en", true);
  // "jpn" is inactive, so the choice becomes "eng", the first active entry. That is already the
  // current language, hence no popup. The translation code is now "en-US", the tag of the app
  // entry, and not the "en" of the language row.
  MirelLanguageSetting::SetLanguage("jpn", "ja", false);
  EXPECT_EQ(MirelLanguageSetting::_languageApp, "eng");
  EXPECT_EQ(MirelLanguageSetting::_languageTrans, "en-US");
  EXPECT_TRUE(Popups().empty());
  EXPECT_EQ(Stored(), "eng");
}

TEST_F(Languages, AKeyTheTagTableDoesNotNameGetsEnglish) {
  Open();
  MirelLanguageSetting::SetLanguage("xyz", "xx", true);
  // The app key stays "xyz" as chosen; just the tag and iso code fall back to English.
  EXPECT_EQ(MirelLanguageSetting::_languageTag, "en");
  EXPECT_EQ(MirelLanguageSetting::_languageApp, "xyz");
  EXPECT_EQ(MirelLanguageSetting::_languageIso, "en");
}

TEST_F(Languages, WithoutALanguageRowTheTextsFallBackToEnglish) {
  Open(false);
  MirelLanguageSetting::SetLanguage("eng", "en", true);
  // No row holds this "en", so the iso code cannot have been read from the table.
  EXPECT_EQ(MirelLanguageSetting::_languageIso, "en");
  EXPECT_EQ(MirelLanguageSetting::_languageApp, "eng");
  EXPECT_EQ(Stored(), "eng");
  MirelLanguageSetting::SetLanguage("kor", "ko", true);
  EXPECT_EQ(MirelLanguageSetting::_languageApp, "kor");
}

TEST_F(Languages, InitPrefersTheStoredChoiceOverTheDevice) {
  Open();
  engine::Prefs::Instance().SetString(MirelLanguageSetting::kPrefKey, "kor");
  // By the tables this device tag would lead to "jpn", so "kor" below can come from nowhere but
  // the preference.
  connector.languageName = "fr-FR";
  MirelLanguageSetting::Init();
  EXPECT_EQ(MirelLanguageSetting::_languageApp, "kor");
  EXPECT_EQ(MirelLanguageSetting::_languageTrans, "fr");  // the device's translation code
  EXPECT_TRUE(Popups().empty());
  // A second Init has no effect: the preference now says "eng", yet the app language stays "kor".
  engine::Prefs::Instance().SetString(MirelLanguageSetting::kPrefKey, "eng");
  MirelLanguageSetting::Init();
  EXPECT_EQ(MirelLanguageSetting::_languageApp, "kor");
}

TEST_F(Languages, InitTakesTheDeviceLanguageOrLeavesTheStateEmpty) {
  Open();
  connector.languageName = "ko-KR";
  MirelLanguageSetting::Init();
  EXPECT_EQ(MirelLanguageSetting::_languageApp, "kor");
  // "ko-tr" belongs to the "ko-KR" row alone, so the full device tag was matched and not just its
  // "ko" part.
  EXPECT_EQ(MirelLanguageSetting::_languageTrans, "ko-tr");
  EXPECT_EQ(Stored(), "kor");

  // Init works once per process unless this flag is cleared. The app key and the preference go
  // too, or the earlier "kor" would hide what an empty device language does.
  MirelLanguageSetting::_isInit = false;
  MirelLanguageSetting::_languageApp = std::string();
  engine::Prefs::Instance().DeleteAll();
  connector.languageName = "";
  MirelLanguageSetting::Init();
  EXPECT_EQ(MirelLanguageSetting::_languageApp, "");
  // With neither a stored choice nor a device language, Init writes no preference.
  EXPECT_EQ(Stored(), "<none>");
}

TEST_F(Languages, LanguageRows) {
  Open();
  EXPECT_EQ(GameLanguageData::GetLanguageData("ko")->app, "kor");
  EXPECT_FALSE(GameLanguageData::GetLanguageData("de"));
  EXPECT_EQ(GameLanguageData::GetLanguageDataByApp("jpn")->tag, "fr-FR");
  // This pointer is taken before the content language lookup on purpose: that lookup refills the
  // same row, so the tag seen through it turns from "en" to "ko".
  const auto shared = GameLanguageData::GetLanguageData_Single("en");
  EXPECT_EQ(GameLanguageData::GetLanguageAppKeyByContentLanguage("KO"), "kor");
  EXPECT_EQ(shared->tag, "ko");  // the same shared row
  EXPECT_EQ(GameLanguageData::GetLanguageAppKeyByContentLanguage("ZZ"), "");
}

TEST_F(Languages, Nations) {
  Open();
  // The country code matches in lower case, but the continent must match exactly, as "ASIA" finds
  // nothing. An empty or null code, or a null continent, gives the "XX" row, whereas an unlisted
  // code such as "fr" gives null.
  EXPECT_EQ(GameNationInfoData::GetNationInfoData("kr")->name, "Korea");
  EXPECT_EQ(GameNationInfoData::GetNationInfoData("")->name, "Unknown");
  EXPECT_EQ(GameNationInfoData::GetNationInfoData(NullableString())->alpha2, "XX");
  EXPECT_FALSE(GameNationInfoData::GetNationInfoData("fr"));
  const auto asia = GameNationInfoData::GetNationInfoDataForContinent("asia");
  ASSERT_TRUE(asia);
  EXPECT_FALSE(GameNationInfoData::GetNationInfoDataForContinent("ASIA"));
  EXPECT_EQ(GameNationInfoData::GetNationInfoDataForContinent(NullableString())->alpha2, "XX");
  EXPECT_EQ(asia->GetContinentIconIconPath(), "UI/ic_asia.png");
  EXPECT_EQ(asia->GetContinentNameStringKey(), "asia_name");
  // Compares pointers, not contents: the two calls ask for different rows, KR and XX, and still
  // return the one shared object.
  EXPECT_EQ(GameNationInfoData::GetNationInfoData_Single("kr"), GameNationInfoData::GetNationInfoDataForContinent_Single("unknown"));
}

}  // namespace
