#pragma once

// Shared set-up of the strings tests: every static cache and the language
// state back to a fresh process, and the hooks recording what they are told.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/store/DataHost.h"
#include "services/testing/RecordingUIFramework.h"
#include "data/store/LanguageType.h"
#include "data/store/testdata/FixtureRegistry.h"
#include "data/strings/GameLanguageAppData.h"
#include "data/strings/GameNPCFreeTalkData.h"
#include "data/strings/GameStringData.h"
#include "data/strings/GameStringData_Brpt.h"
#include "data/strings/GameStringData_Chn.h"
#include "data/strings/GameStringData_Eng.h"
#include "data/strings/GameStringData_Jpn.h"
#include "data/strings/GameStringData_Kor.h"
#include "data/strings/GameStringData_Twn.h"
#include "data/strings/MirelLanguageSetting.h"
#include "engine/io/Prefs.h"
#include "tools/tablebuilder/FixtureTables.h"

class StringsTest : public ::testing::Test {
 protected:
  ~StringsTest() override { FaceSlot<UIFrameworkFace>::Provide(nullptr); }
  void SetUp() override {
    GameStringData::_currentLanguage = LanguageType::MAX;
    GameStringData_Eng::CachedData.clear();
    GameStringData_Kor::CachedData.clear();
    GameStringData_Jpn::CachedData.clear();
    GameStringData_Chn::CachedData.clear();
    GameStringData_Twn::CachedData.clear();
    GameStringData_Brpt::CachedData.clear();
    MirelLanguageSetting::_languageApp = std::string();
    MirelLanguageSetting::_languageTag = NullableString();
    MirelLanguageSetting::_languageIso = NullableString();
    MirelLanguageSetting::_languageTrans = NullableString();
    MirelLanguageSetting::_isInit = false;
    GameLanguageAppData::Clear();
    GameNPCFreeTalkData::Clear();
    GameNPCFreeTalkData::SingleListData.clear();
    engine::Prefs::Instance().Load(tables.Dir() / "prefs.json");
    engine::Prefs::Instance().DeleteAll();
    fallbacks.clear();
    languageTypes.clear();
    ui.boxes.clear();
  }

  // Points the UI and client-core hooks at this test's recorders (after the
  // tables are open: FixtureTables resets the hooks when it goes).
  void RecordHooks() {
    DataHost::SetFallbackPriorityByName = [this](const std::string& font, const std::string& code) {
      fallbacks.push_back(font + "/" + code);
      return true;
    };
    DataHost::SetCurrentLanguageType = [this](LanguageType t) { languageTypes.push_back(t); };
    FaceSlot<UIFrameworkFace>::Provide(&ui);
  }

  tablebuilder::FixtureTables tables{FixtureRegistry()};
  std::vector<std::string> fallbacks;
  std::vector<LanguageType> languageTypes;
  // The notices shown through the UI framework's face.
  RecordingUIFramework ui;
  std::vector<std::string> Popups() const {
    std::vector<std::string> texts;
    for (const auto& box : ui.boxes) texts.push_back(box.text);
    return texts;
  }
};
