#pragma once

#include <memory>
#include <vector>

#include "settings/options/UIGameOptionData.h"

class UIBattleOptionRows;

// The option window's graphic, game and alarm tabs: rows over the local settings
// store and the language setting, built once when the window is made; each
// setter writes its setting at the moment the control changes. The game
// tab's title-name row edits the battle tab's copy of the server options.
class UIGameOptionRows {
 public:
  using Rows = std::vector<std::shared_ptr<UIGameOptionData>>;

  static Rows BuildGraphicRows();
  static Rows BuildGameRows(UIBattleOptionRows& serverOptions);
  // The alarm tab: a title, then one on/off row per entry of the action
  // center, in its order, over the entry's show switch (stored at once).
  static Rows BuildAlarmRows();

  // Graphics-level step: stores and applies the level, then the loaded map
  // pieces follow it.
  static void OnChangeGraphicsLevelSetting(int level);
  // Frame-level step: stores and applies the rate, which closing the
  // window's full-screen content then keeps.
  static void OnChangeFrameLevelSetting(int level);
  // Language step: choice k is the k-th active app language.
  static int CurrentLanguageChoice();
  static void OnChangeLanguage(int choice);
};
