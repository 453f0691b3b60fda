#pragma once

#include "data/store/NullableString.h"

// The client's current language as four codes, and how it is set: from the
// player's stored choice ("LanguageType2") or the device language at start,
// and from the options window later.
class MirelLanguageSetting {
 public:
  MirelLanguageSetting() = delete;

  static NullableString _languageTrans;  // translation code (none at start)
  static NullableString _languageIso;    // ISO code of the language row (none at start)
  static NullableString _languageTag;    // language tag (none at start)
  static NullableString _languageApp;    // app language key ("" at start)
  static bool _isInit;

  static const NullableString& GetLanguageTrans() { return _languageTrans; }
  static const NullableString& GetLanguageTag() { return _languageTag; }
  static const NullableString& GetLanguageApp() { return _languageApp; }

  // Makes `appKey` the current language. An inactive key is replaced by the
  // first active app language (whose tag becomes the translation code); a
  // change outside start-up tells the player that it applies on restart. The
  // choice is stored under "LanguageType2".
  static void SetLanguage(NullableString appKey, NullableString transCode, bool isInit);
  // Once per run, after the preload: the stored choice, else the device's
  // language; nothing when neither is known.
  static void Init();

  // The tag of an app key: "eng" en, "kor" ko, "jpn" ja, "chn" zh-CN,
  // "twn" zh-TW, "brpt" pt, any other en.
  static const char* TagOfAppKey(const NullableString& appKey);

  static constexpr const char* kPrefKey = "LanguageType2";
};
