#pragma once

// Shared set-up of the strings tests: every static cache and the language
// state back to a fresh process, and the faces the strings call (the UI
// framework's font fallback and message boxes, the client core's language,
// the connector's device language) recording what they are told.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingConnector.h"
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
    connector.languageName.clear();
  }

  tablebuilder::FixtureTables tables{FixtureRegistry()};
  // The notices shown and the font fallbacks moved through the UI
  // framework's face; the text languages told to the client core; the
  // device language of the connector (none until a test sets one).
  RecordingUIFramework ui;
  RecordingClientCore core;
  RecordingConnector connector;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  ScopedFace<ClientCoreFace> coreFace{&core};
  ScopedFace<ConnectorFace> connectorFace{&connector};

  // The fallbacks moved, as "font/language".
  std::vector<std::string> Fallbacks() const {
    std::vector<std::string> out;
    constexpr std::string_view kCall = "SetFallbackPriorityByName(";
    for (const std::string& c : ui.calls) {
      if (!c.starts_with(kCall)) continue;
      std::string args = c.substr(kCall.size(), c.size() - kCall.size() - 1);
      std::replace(args.begin(), args.end(), ',', '/');
      out.push_back(args);
    }
    return out;
  }
  std::vector<LanguageType> LanguageTypes() const {
    std::vector<LanguageType> out;
    for (int t : core.languageTypes) out.push_back(static_cast<LanguageType>(t));
    return out;
  }
  std::vector<std::string> Popups() const {
    std::vector<std::string> texts;
    for (const auto& box : ui.boxes) texts.push_back(box.text);
    return texts;
  }
};
