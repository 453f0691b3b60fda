#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The description of one row of the option window's lists: its type, its
// title as shown, the setter and getter of its value, and what the type
// needs (choice captions, dropdown entries, slider bounds and unit), with an
// optional parent getter that greys the row out and an optional action
// button. The value itself is never kept here: each binding reads it.
class UIGameOptionData {
 public:
  enum class OptionDataType : std::int32_t {
    None = -1,
    SubTitle = 0,
    ToggleTriple = 1,
    ToggleOnOff = 2,
    Slider = 3,
    SliderWithIcon = 4,
    ToggleQuad = 5,
    DropDown = 6,
    ToggleDual = 7,
    ToggleQuintuple = 8,
  };
  using GetOptionValueDelegate = std::function<int()>;
  using Setter = std::function<void(int)>;

  // The number of choices of a type; -1 for types without choices.
  static int DepthCountOf(OptionDataType type);

  UIGameOptionData(OptionDataType type, std::string name, Setter onValueChanged = nullptr,
                   GetOptionValueDelegate getter = nullptr, GetOptionValueDelegate parentGetter = nullptr,
                   std::function<void()> onAction = nullptr, std::vector<std::string> optionNames = {},
                   std::vector<std::string> dropDownOptions = {});

  std::string Name;
  OptionDataType OptionType = OptionDataType::None;
  int DepthCount = -1;
  int CurrentValue = -1;
  Setter onValueChangedInt;
  std::vector<std::string> labelList;
  std::vector<std::string> optionNameArray;
  std::vector<std::string> dropDownOptionStrArray;
  GetOptionValueDelegate getOptionValue;
  GetOptionValueDelegate getParentOptionValue;
  std::function<void()> OnActionEvent;
  float sliderFloatMin = 0.0f;
  float sliderFloatMax = 0.0f;
  std::string sliderUnit;

  // The getter's value; 0 without a getter.
  int Value() const { return getOptionValue ? getOptionValue() : 0; }
};
