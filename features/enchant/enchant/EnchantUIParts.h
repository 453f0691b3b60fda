#pragma once

#include <string>

// What the enchant screens tell alike: a modal box with the text of the key
// and one confirm button. Their templates are built of the UI framework's
// parts (UiParts).
class EnchantUIParts {
 public:
  static void ShowNotice(const std::string& key);
};
