/*
 * Turns an app language key into the current tag, ISO code and translation code, and stores the
 * key in the preferences. Init takes the stored key or the device's language and hands it to
 * SetLanguage, which also serves later changes. The language rows have to be loaded before either
 * runs, because both look them up.
 */
#include "data/strings/MirelLanguageSetting.h"

#include <string>

#include "services/ConnectorFace.h"
#include "data/strings/GameLanguageAppData.h"
#include "data/strings/GameLanguageData.h"
#include "data/strings/GameStringData.h"
#include "engine/io/Prefs.h"
#include "services/UIFrameworkFace.h"

NullableString MirelLanguageSetting::_languageTrans;
NullableString MirelLanguageSetting::_languageIso;
NullableString MirelLanguageSetting::_languageTag;
NullableString MirelLanguageSetting::_languageApp = std::string();
bool MirelLanguageSetting::_isInit = false;

const char* MirelLanguageSetting::TagOfAppKey(const NullableString& appKey) {
  if (appKey == "eng") return "en";
  if (appKey == "kor") return "ko";
  if (appKey == "jpn") return "ja";
  if (appKey == "chn") return "zh-CN";
  if (appKey == "twn") return "zh-TW";
  if (appKey == "brpt") return "pt";
  return "en";
}

void MirelLanguageSetting::SetLanguage(NullableString appKey, NullableString transCode, bool isInit) {
  if (!GameLanguageAppData::IsActiveLanguageApp(appKey)) {
    if (const auto first = GameLanguageAppData::GetFirstActiveData()) {
      appKey = first->key;
      transCode = first->tag;
    }
  }
  // Compared after an inactive key has been replaced and before the new key is stored below, so a
  // request that resolves to the language already in use shows no notice.
  if (!(_languageApp == appKey) && !isInit) {
    UIFrameworkFace::Get().ShowNoticePopup(GameStringData::Find2("popUp_Restart_LanguageReset"));
  }
  _languageTag = std::string(TagOfAppKey(appKey));
  const auto row = GameLanguageData::GetLanguageData_Single(_languageTag);
  _languageTrans = transCode;
  if (row) {
    _languageIso = row->iso;
  } else {
    _languageIso = std::string("en");
    appKey = std::string("eng");
  }
  _languageApp = appKey;
  engine::Prefs& prefs = engine::Prefs::Instance();
  prefs.SetString(kPrefKey, _languageApp.str());
  prefs.Save();
}

void MirelLanguageSetting::Init() {
  if (_isInit) return;
  _isInit = true;
  const std::string deviceTag = ConnectorFace::Get().LanguageName();
  // The translation code follows the device's language; a device language
  // without a language row gives none.
  NullableString trans;
  NullableString deviceApp;
  const bool deviceRow = GameLanguageData::GetLanguageData_Single(deviceTag) != nullptr;
  if (deviceRow) {
    // Both values are copied out of the shared row here, since SetLanguage makes a lookup of its
    // own that may refill it.
    trans = GameLanguageData::SingleData->trans;
    deviceApp = GameLanguageData::SingleData->app;
  }
  engine::Prefs& prefs = engine::Prefs::Instance();
  if (prefs.HasKey(kPrefKey)) {
    SetLanguage(prefs.GetString(kPrefKey), trans, true);
    return;
  }
  if (deviceRow) SetLanguage(deviceApp, trans, true);
}
