#pragma once

#include <string>
#include <variant>

// A value a list item reports to the tutorial target search: an integer
// (INDEX, KEY_INT; -1 for a kind the item does not have) or a string
// (KEY_STRING).
using TutorialDynamicValue = std::variant<int, std::string>;

// Implemented by components of list items and slots that tutorials point
// at: the item's position, integer key or string key under a tag id.
class ITutorialDynamicItem {
 public:
  // The value types asked for (TutorialRegister::CompareValueType).
  static constexpr int kIndex = 0, kKeyInt = 1, kKeyString = 2;
  virtual ~ITutorialDynamicItem() = default;
  virtual TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tag_id) = 0;
};
