#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color32.h"
#include "services/ITutorialDynamicItem.h"
#include "settings/options/UIGameOptionData.h"

namespace engine {
class Button;
class Image;
class RichTextDropdown;
class RichTextLabel;
class SceneObject;
class ScrollRect;
class Slider;
class Sprite;
class Toggle;
class ToggleGroup;
class UiMaterial;
}  // namespace engine

// One line of the option window's lists, a recycled cell bound to a row
// description whenever it scrolls into view or the list refreshes: it shows
// the one control group of the row's type (heading, up to five exclusive
// toggles, a slider, a dropdown), reads the value through the row's getter
// and calls its setter, then the list's change callback, when the player
// changes it. A tutorial can point at the row at a position.
class UIGameOptionListItem : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  // The tag tutorial steps find an option row by (its list position as INDEX).
  static constexpr const char* kTutorialTag = "d_game_option_item";
  using ChangeValueCallback = std::function<void(const std::string&, int)>;
  static constexpr int kMaxToggles = 5;

  // The row's parts on `root` (the list's cell template).
  static void BuildTemplate(engine::SceneObject& root);

  UIGameOptionListItem();
  ~UIGameOptionListItem() override;

  void SetData(int index, std::shared_ptr<UIGameOptionData> option, ChangeValueCallback changeValueCallback);
  void OnClickSliderPlus();
  void OnClickSliderMinus();
  int Index() const { return _index; }
  // The bound position for INDEX, else -1.
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tagId) override;
  bool IsInactiveParentState() const { return _isInactiveParentState; }
  const UIGameOptionData* optionData() const { return _optionData.get(); }

  engine::Ref<engine::SceneObject> acDecoLine;
  engine::Ref<engine::RichTextLabel> OptionName;
  engine::Ref<engine::SceneObject> CheckBoxGroup;
  engine::Ref<engine::SceneObject> SliderGroup;
  engine::Ref<engine::RichTextDropdown> DropDown;
  engine::Ref<engine::ScrollRect> DropDownScrollRect;
  engine::Ref<engine::SceneObject> DropDownItem;
  engine::Ref<engine::SceneObject> SubTitleOption;
  engine::Ref<engine::RichTextLabel> SubTitleOptionText;
  engine::Ref<engine::Button> acActionButton;
  std::array<engine::Ref<engine::Toggle>, kMaxToggles> _ToggleButtons;
  engine::Ref<engine::ToggleGroup> _ToggleGroup;
  engine::Ref<engine::Slider> _Slider;
  engine::Ref<engine::Image> _SliderIcon;
  engine::Ref<engine::Button> _SliderPlusButton;
  engine::Ref<engine::Button> _SliderMinusButton;
  engine::Ref<engine::RichTextLabel> _SliderValueText;
  engine::Color32 _activeColor{255, 255, 255, 255};
  engine::Color32 _inActiveColor{77, 77, 77, 255};

 private:
  using Type = UIGameOptionData::OptionDataType;

  void Awake() override;
  void OnDestroy() override;
  void InitOnce();
  void ResetBinding();
  void BindToggles();
  void BindSlider();
  void BindDropDown();
  void LoadSliderIcon(const std::string& address);
  void SetToggleCaptions();
  void OnToggleValueChanged(int toggle, bool isOn);
  void KeepChosen(int toggle);
  void OnSliderValueChanged(float value);
  void OnDropDownValueChanged(int index);
  void OnDropDownIndexChanged(int index);
  void StepSlider(int delta);
  void ShowSliderValue(float value);
  engine::RichTextLabel* CaptionOf(int toggle) const;
  bool IsToggleType() const;
  bool IsSliderType() const;

  std::shared_ptr<UIGameOptionData> _optionData;
  UIGameOptionData::Setter _onChangedValueInt;
  ChangeValueCallback ChangeValueNotice;
  std::vector<std::string> _DropDownOptStrArray;
  std::unique_ptr<engine::UiMaterial> _GrayScale;
  engine::Ref<engine::Sprite> _sliderSprite;
  std::array<engine::EventToken, kMaxToggles> _toggleTokens{};
  engine::EventToken _sliderToken{};
  engine::EventToken _dropDownToken{};
  engine::EventToken _dropDownScrollToken{};
  engine::EventToken _actionToken{};
  int _index = -1;
  int _iconRequest = 0;
  bool _isInactiveParentState = false;
  bool _isInitialized = false;
  float _value = 0.0f;
};
