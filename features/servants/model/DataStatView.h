/*
 * Holds one line of the stat list in a single type for headings and stats, told apart by IsGroup.
 * The Set overloads copy the static row, while value and order come separately through their own
 * setters.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class GameStatGroupData;
class GameStateViewData;

namespace Data::Servant {

// One line of a servant's detail stat list: a group heading or a stat.
class DataStatView {
 public:
  std::int32_t Key = 0;
  std::string Name;
  double Value = 0;
  std::string ValueFormat;
  std::int32_t ValueDesignType = 0;
  std::string Description;
  bool IsGroup = false;
  std::int32_t HideType = 0;
  std::int32_t GroupId = 0;
  std::vector<std::int32_t> SubStatKey;
  std::int32_t Order = 0;

  DataStatView& Set(const GameStatGroupData& group);
  DataStatView& Set(const GameStateViewData& view);
  DataStatView& SetOrder(std::int32_t order) {
    Order = order;
    return *this;
  }
  DataStatView& SetValue(double value) {
    Value = value;
    return *this;
  }

  bool IsViewMain() const { return HideType == 1; }
  // HideType 1 passes both this and IsViewMain, 2 passes only this one, and other values pass
  // neither.
  bool IsViewSub() const { return HideType == 1 || HideType == 2; }
  // The literal text "null" counts as no description.
  bool IsOwndSub() const { return !Description.empty() && Description != "null"; }
};

}  // namespace Data::Servant
