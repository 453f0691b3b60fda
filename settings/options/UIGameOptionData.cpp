/*
 * Fills in an option row's description from its constructor arguments and derives the number of
 * choices from the row's type.
 */
#include "settings/options/UIGameOptionData.h"

// UIGameOptionListItem uses the result as a loop bound, so -1 makes its toggle loops run zero
// times.
int UIGameOptionData::DepthCountOf(OptionDataType type) {
  switch (type) {
    case OptionDataType::ToggleTriple: return 3;
    case OptionDataType::ToggleOnOff:
    case OptionDataType::ToggleDual: return 2;
    case OptionDataType::ToggleQuad: return 4;
    case OptionDataType::ToggleQuintuple: return 5;
    default: return -1;
  }
}

// DepthCount is worked out once here and does not follow a later change of OptionType. Labels,
// slider bounds and unit keep their defaults until the creator sets them.
UIGameOptionData::UIGameOptionData(OptionDataType type, std::string name, Setter onValueChanged,
                                   GetOptionValueDelegate getter, GetOptionValueDelegate parentGetter,
                                   std::function<void()> onAction, std::vector<std::string> optionNames,
                                   std::vector<std::string> dropDownOptions)
    : Name(std::move(name)),
      OptionType(type),
      DepthCount(DepthCountOf(type)),
      onValueChangedInt(std::move(onValueChanged)),
      optionNameArray(std::move(optionNames)),
      dropDownOptionStrArray(std::move(dropDownOptions)),
      getOptionValue(std::move(getter)),
      getParentOptionValue(std::move(parentGetter)),
      OnActionEvent(std::move(onAction)) {}
