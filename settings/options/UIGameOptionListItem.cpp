/*
 * Shows one option row in a reusable list item and carries the user's changes back to the row's
 * setter. BuildTemplate makes the parts for all row types, and SetData picks those the type needs:
 * it clears the previous binding, then fills toggles, slider or dropdown from the row's getter.
 * Control events come back through listeners whose tokens are kept, so the next binding can remove
 * them. Each change goes first to the row's own setter and then to the list's callback. InitOnce
 * must have run before a binding, which ResetBinding sees to.
 */
#include "settings/options/UIGameOptionListItem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "assets/MirelAddressables.h"
#include "data/strings/GameStringData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextDropdown.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiMaterial.h"
#include "services/PlatformFace.h"
#include "services/TutorialsFace.h"
#include "settings/options/OptionTemplateParts.h"
#include "ui/framework/RichTextDropdownEvent.h"
#include "ui/framework/UIBlocker.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace {

using Parts = OptionTemplateParts;

using Type = UIGameOptionData::OptionDataType;

// The position of a key is the toggle index, and each list is as long as DepthCountOf gives for
// the type. Types without toggles get an empty list.
std::vector<std::string> DefaultCaptionKeys(Type type) {
  switch (type) {
    case Type::ToggleTriple: return {"setting_GpOption_low", "setting_GpOption_middle", "setting_GpOption_high"};
    case Type::ToggleOnOff: return {"option_config_24", "option_config_23"};
    case Type::ToggleDual: return {"setting_GpOption_low", "setting_GpOption_high"};
    case Type::ToggleQuad:
      return {"setting_GpOption_lowEnd", "setting_GpOption_low", "setting_GpOption_middle", "setting_GpOption_high"};
    case Type::ToggleQuintuple:
      return {"setting_GpOption_lowEnd", "setting_GpOption_low", "setting_GpOption_middle", "setting_GpOption_high",
              "setting_GpOption_highEnd"};
    default: return {};
  }
}

// Accepts null, so callers can pass a part that the template lacks without testing it first.
void SetShown(engine::Component* component, bool shown) {
  if (component) component->sceneObject()->SetActive(shown);
}
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Cuts toward zero: 42.9 gives 42 and -0.5 gives 0. The label, the setter and the callback use
// this same whole number.
int Truncated(float value) { return static_cast<int>(std::trunc(value)); }

}  // namespace

// Some child names and types matter later: BindSlider finds "BgImage" and "BgWithIconImage" by
// name, and CaptionOf takes the label found below a toggle. Renaming or moving these parts means
// changing those methods too.
void UIGameOptionListItem::BuildTemplate(engine::SceneObject& root) {
  // Built asleep, so that the row wakes with its parts set.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  // Rows stack down from the top of the list's content.
  engine::RectTransform* cell = engine::RectTransform::Of(&root);
  cell->SetAnchorMin({0.5f, 1});
  cell->SetAnchorMax({0.5f, 1});
  cell->SetPivot({0.5f, 1});
  cell->SetSizeDelta({1000, 100});
  auto* item = root.AddComponent<UIGameOptionListItem>();
  item->acDecoLine =
      engine::Ref<engine::SceneObject>(UiParts::Rect(root.transform(), "acDecoLine", {1000, 4}, {0, -48}));
  item->acDecoLine->AddComponent<engine::Image>()->SetRaycastTarget(false);
  item->OptionName = engine::Ref<engine::RichTextLabel>(
      UiParts::WithoutTouches(UiParts::RichLabel(root.transform(), "OptionName", {220, 80}, {-380, 0})));
  engine::SceneObject* heading = UiParts::Rect(root.transform(), "SubTitleOption", {1000, 100}, {0, 0});
  item->SubTitleOption = engine::Ref<engine::SceneObject>(heading);
  item->SubTitleOptionText = engine::Ref<engine::RichTextLabel>(
      UiParts::WithoutTouches(UiParts::RichLabel(heading->transform(), "SubTitleOptionText", {900, 80}, {0, 0})));

  engine::SceneObject* checks = UiParts::Rect(root.transform(), "CheckBoxGroup", {700, 100}, {120, 0});
  item->CheckBoxGroup = engine::Ref<engine::SceneObject>(checks);
  auto* group = checks->AddComponent<engine::ToggleGroup>();
  // Allows a row with no toggle on, which a value outside its choices needs. OnToggleValueChanged
  // and KeepChosen handle the user switching off the chosen one.
  group->SetAllowSwitchOff(true);
  item->_ToggleGroup = engine::Ref<engine::ToggleGroup>(group);
  // Places the toggles 140 apart, from x = -280 for index 0 to x = 280 for index 4; at a width of
  // 130 this leaves gaps of 10.
  for (int i = 0; i < kMaxToggles; ++i) {
    const std::string name = "Toggle" + std::to_string(i);
    engine::SceneObject* box =
        UiParts::Rect(checks->transform(), name.c_str(), {130, 80}, {-280.0f + 140.0f * static_cast<float>(i), 0});
    box->AddComponent<engine::Image>();
    auto* toggle = box->AddComponent<engine::Toggle>();
    auto* mark = UiParts::Image(box->transform(), "Checkmark", {130, 80}, {0, 0});
    mark->SetRaycastTarget(false);
    // The mark has to be an Image set as the toggle's graphic, because BindToggles casts the
    // graphic to Image to grey it.
    toggle->SetGraphic(mark);
    toggle->SetGroup(group);
    UiParts::WithoutTouches(UiParts::RichLabel(box->transform(), "Label", {120, 70}, {0, 0}));
    item->_ToggleButtons[static_cast<std::size_t>(i)] = engine::Ref<engine::Toggle>(toggle);
  }

  engine::SceneObject* sliders = UiParts::Rect(root.transform(), "SliderGroup", {700, 100}, {120, 0});
  item->SliderGroup = engine::Ref<engine::SceneObject>(sliders);
  // Two backgrounds share the same place; BindSlider shows the one that fits the row's type.
  UiParts::Rect(sliders->transform(), "BgImage", {700, 100}, {0, 0})
      ->AddComponent<engine::Image>()
      ->SetRaycastTarget(false);
  UiParts::Rect(sliders->transform(), "BgWithIconImage", {700, 100}, {0, 0})
      ->AddComponent<engine::Image>()
      ->SetRaycastTarget(false);
  item->_SliderIcon = engine::Ref<engine::Image>(
      UiParts::Image(sliders->transform(), "_SliderIcon", {50, 50}, {-320, 0}));
  item->_SliderIcon->SetRaycastTarget(false);
  item->_SliderMinusButton =
      engine::Ref<engine::Button>(UiParts::Button(sliders->transform(), "_SliderMinusButton", {60, 60}, {-250, 0}));
  engine::SceneObject* bar = UiParts::Rect(sliders->transform(), "_Slider", {400, 40}, {0, 0});
  bar->AddComponent<engine::Image>();
  auto* slider = bar->AddComponent<engine::Slider>();
  engine::SceneObject* handle = UiParts::Rect(bar->transform(), "Handle", {20, 40}, {0, 0});
  handle->AddComponent<engine::Image>()->SetRaycastTarget(false);
  slider->SetHandleRect(engine::RectTransform::Of(handle));
  item->_Slider = engine::Ref<engine::Slider>(slider);
  item->_SliderPlusButton =
      engine::Ref<engine::Button>(UiParts::Button(sliders->transform(), "_SliderPlusButton", {60, 60}, {250, 0}));
  item->_SliderValueText = engine::Ref<engine::RichTextLabel>(
      UiParts::WithoutTouches(UiParts::RichLabel(sliders->transform(), "_SliderValueText", {100, 60}, {330, 0})));

  engine::SceneObject* list = UiParts::Rect(root.transform(), "DropDown", {400, 80}, {120, 0});
  list->AddComponent<engine::Image>();
  auto* dropdown = list->AddComponent<engine::RichTextDropdown>();
  dropdown->SetCaptionText(UiParts::WithoutTouches(UiParts::RichLabel(list->transform(), "Label", {380, 70}, {0, 0})));
  engine::SceneObject* frame = UiParts::Rect(list->transform(), "Template", {400, 320}, {0, -200});
  frame->AddComponent<engine::Image>();
  auto* scroll = frame->AddComponent<engine::ScrollRect>();
  engine::SceneObject* content = UiParts::Rect(frame->transform(), "Content", {400, 320}, {0, 0});
  scroll->SetViewport(engine::RectTransform::Of(frame));
  scroll->SetContent(engine::RectTransform::Of(content));
  // The entry's height of 80 equals the item height set on the dropdown below.
  // OnDropDownIndexChanged reads it from this object to work out the scroll distance, so the two
  // must stay equal.
  engine::SceneObject* entry = UiParts::Rect(content->transform(), "Item", {400, 80}, {0, 120});
  auto* entryToggle = entry->AddComponent<engine::Toggle>();
  entry->AddComponent<engine::Image>();
  (void)entryToggle;
  UiParts::WithoutTouches(UiParts::RichLabel(entry->transform(), "Item Label", {380, 70}, {0, 0}));
  // The template frame stays hidden; it is the pattern for the opened list, not a part of the
  // closed row.
  frame->SetActive(false);
  dropdown->SetTemplate(engine::RectTransform::Of(frame));
  dropdown->SetItemHeight(80.0f);
  item->DropDown = engine::Ref<engine::RichTextDropdown>(dropdown);
  item->DropDownScrollRect = engine::Ref<engine::ScrollRect>(scroll);
  item->DropDownItem = engine::Ref<engine::SceneObject>(entry);

  item->acActionButton =
      engine::Ref<engine::Button>(UiParts::Button(root.transform(), "acActionButton", {50, 50}, {-240, 0}));
  // Gives the root back the state it came with, so a root that was inactive stays inactive.
  root.SetActive(wasActive);
}

UIGameOptionListItem::UIGameOptionListItem() = default;
UIGameOptionListItem::~UIGameOptionListItem() = default;

void UIGameOptionListItem::Awake() { InitOnce(); }

// Both Awake and ResetBinding call this, so it runs whichever comes first. The flag keeps the
// button and dropdown listeners, which are not removed between bindings, from being added twice.
void UIGameOptionListItem::InitOnce() {
  if (_isInitialized) return;
  _isInitialized = true;
  _GrayScale = engine::UiMaterial::Create("GrayScale", "UI/GrayScale");
  for (const auto& toggle : _ToggleButtons) {
    // Each toggle registered here is taken out again in OnDestroy.
    if (toggle) UIBlocker::Instance().AddTargetObject(UIBlocker::BlockTarget::OptionButton, toggle.Get());
  }
  // The listeners hold a Ref instead of the bare pointer and do nothing once it gives null.
  auto self = engine::Ref<UIGameOptionListItem>(this);
  if (engine::Button* plus = _SliderPlusButton.Get()) {
    plus->onClick.Add([self] {
      if (UIGameOptionListItem* item = self.Get()) item->OnClickSliderPlus();
    });
  }
  if (engine::Button* minus = _SliderMinusButton.Get()) {
    minus->onClick.Add([self] {
      if (UIGameOptionListItem* item = self.Get()) item->OnClickSliderMinus();
    });
  }
  if (engine::RichTextDropdown* dropdown = DropDown.Get()) {
    // Uses an event component already on the dropdown and adds one otherwise, so the object does
    // not end up with two.
    auto* events = dropdown->sceneObject()->GetComponent<UI::Util::RichText::RichTextDropdownEvent>();
    if (!events) events = dropdown->sceneObject()->AddComponent<UI::Util::RichText::RichTextDropdownEvent>();
    events->AddOnExpanded([](bool expanded) {
      if (expanded) EngineEventExtensions::Play(UISoundType::MenuSpread);
    });
  }
}

// Undoes what the item registered or loaded: its toggles leave the blocker and the slider icon is
// released. The reference is then cleared so that it no longer names a released sprite.
void UIGameOptionListItem::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(sceneObject());
  for (const auto& toggle : _ToggleButtons) {
    if (toggle) UIBlocker::Instance().RemoveTargetObject(UIBlocker::BlockTarget::OptionButton, toggle.Get());
  }
  MirelAddressables::ReleaseAsset(_sliderSprite.Get());
  _sliderSprite = nullptr;
}

// Reads _optionData without a test, so it may be called only after SetData has stored a row; the
// same goes for IsSliderType.
bool UIGameOptionListItem::IsToggleType() const {
  switch (_optionData->OptionType) {
    case Type::ToggleTriple:
    case Type::ToggleOnOff:
    case Type::ToggleQuad:
    case Type::ToggleDual:
    case Type::ToggleQuintuple: return true;
    default: return false;
  }
}

bool UIGameOptionListItem::IsSliderType() const {
  return _optionData->OptionType == Type::Slider || _optionData->OptionType == Type::SliderWithIcon;
}

// The index must lie between 0 and kMaxToggles - 1, as it is not checked. Null comes back for an
// empty slot or a toggle without a label, so callers test the result.
engine::RichTextLabel* UIGameOptionListItem::CaptionOf(int toggle) const {
  const engine::Toggle* t = _ToggleButtons[static_cast<std::size_t>(toggle)].Get();
  return t ? t->GetComponentInChildren<engine::RichTextLabel>(true) : nullptr;
}

// Takes the item back to an unbound state before it shows another row. Without the removals a
// reused item would still answer to the listeners of its earlier row and handle one change several
// times.
void UIGameOptionListItem::ResetBinding() {
  InitOnce();
  _isInactiveParentState = false;
  for (int i = 0; i < kMaxToggles; ++i) {
    engine::Toggle* toggle = _ToggleButtons[static_cast<std::size_t>(i)].Get();
    if (!toggle) continue;
    toggle->onValueChanged.Remove(_toggleTokens[static_cast<std::size_t>(i)]);
    SetShown(toggle, false);
    // Set without notice, so clearing the toggles does not count as a user's choice.
    toggle->SetIsOnWithoutNotify(false);
  }
  if (engine::Slider* slider = _Slider.Get()) slider->onValueChanged.Remove(_sliderToken);
  if (engine::RichTextDropdown* dropdown = DropDown.Get()) {
    SetShown(dropdown, false);
    dropdown->onValueChanged.Remove(_dropDownToken);
    dropdown->onValueChanged.Remove(_dropDownScrollToken);
    auto self = engine::Ref<UIGameOptionListItem>(this);
    // This listener scrolls the list and is renewed at each reset, after its predecessor has gone.
    // The one that passes on the value is added in BindDropDown.
    _dropDownScrollToken = dropdown->onValueChanged.Add([self](int index) {
      if (UIGameOptionListItem* item = self.Get()) item->OnDropDownIndexChanged(index);
    });
  }
  if (engine::Button* button = acActionButton.Get()) button->onClick.Remove(_actionToken);
  SetShown(acDecoLine, true);
  // The old callbacks go before any new value is set, so nothing done while binding can reach the
  // previous row's setter or the list.
  _onChangedValueInt = nullptr;
  ChangeValueNotice = nullptr;
}

// A null option returns before the reset and so leaves the earlier row in place. Otherwise the
// order counts: reset, store the row, read the parent state and the setter, then bind the
// controls, which use all of these.
void UIGameOptionListItem::SetData(int index, std::shared_ptr<UIGameOptionData> option,
                                   ChangeValueCallback changeValueCallback) {
  if (!option) return;
  ResetBinding();
  _optionData = std::move(option);
  _index = index;
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    TutorialsFace::Get().RegisterDynamicTarget(*sceneObject(), *this, *this, kTutorialTag);
  }
  // A parent value of 0 greys the row out and any other leaves it usable; a row without a parent
  // getter stays usable. The parent is read only here, so a later change of it shows at the next
  // SetData.
  if (_optionData->getParentOptionValue) _isInactiveParentState = _optionData->getParentOptionValue() == 0;
  // Must be set before BindSlider, which already calls the setter.
  _onChangedValueInt = _optionData->onValueChangedInt;
  // The button is shown and connected only for a row with an action; ResetBinding has removed the
  // previous row's action.
  if (engine::Button* button = acActionButton.Get()) {
    if (_optionData->OnActionEvent) _actionToken = button->onClick.Add(_optionData->OnActionEvent);
    SetShown(button, static_cast<bool>(_optionData->OnActionEvent));
  }
  const Type type = _optionData->OptionType;
  if (engine::RichTextLabel* title = OptionName.Get()) {
    title->SetText(_optionData->Name);
    SetShown(title, type != Type::SubTitle);
  }
  SetShown(SubTitleOption, type == Type::SubTitle);
  SetShown(DropDown.Get(), type == Type::DropDown);
  SetShown(SliderGroup, IsSliderType());
  SetShown(CheckBoxGroup, IsToggleType());
  // Headings and dropdown rows take the toggle branch as well: with a DepthCount of -1,
  // BindToggles merely hides and disables the toggles.
  if (IsSliderType()) {
    BindSlider();
  } else {
    BindToggles();
  }
  if (type == Type::SubTitle) {
    if (engine::RichTextLabel* heading = SubTitleOptionText.Get()) heading->SetText(_optionData->Name);
    SetShown(acDecoLine, false);
  } else if (IsToggleType()) {
    SetToggleCaptions();
  } else if (type == Type::SliderWithIcon) {
    // For a slider with an icon the first option name is the icon's address, whereas toggle rows
    // use the same array for captions.
    LoadSliderIcon(_optionData->optionNameArray.empty() ? std::string() : _optionData->optionNameArray[0]);
  } else if (type == Type::DropDown) {
    BindDropDown();
  }
  // Labels replace the captions set above, but only when there is one for every choice: a
  // ToggleQuad row with three labels keeps its earlier captions.
  const int depth = _optionData->DepthCount;
  if (depth > 0 && static_cast<int>(_optionData->labelList.size()) >= depth) {
    for (int i = 0; i < depth && i < kMaxToggles; ++i) {
      if (engine::RichTextLabel* caption = CaptionOf(i)) caption->SetText(_optionData->labelList[static_cast<std::size_t>(i)]);
    }
  }
  // Set last, so the value that BindSlider reports while binding reaches the row's setter but not
  // the list's callback.
  ChangeValueNotice = std::move(changeValueCallback);
}

// Works in two passes: the first switches off all slots, the second brings back as many as the
// type has choices. A row of two choices after one of five therefore leaves no old toggles
// showing.
void UIGameOptionListItem::BindToggles() {
  for (int i = 0; i < kMaxToggles; ++i) {
    engine::Toggle* toggle = _ToggleButtons[static_cast<std::size_t>(i)].Get();
    if (!toggle) continue;
    toggle->SetInteractable(false);
    toggle->SetEnabled(false);
    SetShown(toggle, false);
    toggle->onValueChanged.Remove(_toggleTokens[static_cast<std::size_t>(i)]);
  }
  const int value = _optionData->Value();
  auto self = engine::Ref<UIGameOptionListItem>(this);
  for (int i = 0; i < _optionData->DepthCount && i < kMaxToggles; ++i) {
    engine::Toggle* toggle = _ToggleButtons[static_cast<std::size_t>(i)].Get();
    if (!toggle) continue;
    // A value that is none of the choices, such as -1, leaves every toggle off. Setting the state
    // without notice keeps the binding from calling the setter.
    toggle->SetIsOnWithoutNotify(i == value);
    if (engine::RichTextLabel* caption = CaptionOf(i))
      caption->SetColor(static_cast<engine::Color>(i == value ? _activeColor : _inActiveColor));
    toggle->SetInteractable(!_isInactiveParentState);
    toggle->SetEnabled(true);
    SetShown(toggle, true);
    _toggleTokens[static_cast<std::size_t>(i)] = toggle->onValueChanged.Add([self, i](bool isOn) {
      if (UIGameOptionListItem* item = self.Get()) item->OnToggleValueChanged(i, isOn);
    });
    // Passing null matters as much as the grey material: it takes the grey off again when a reused
    // item goes from an inactive row to an active one.
    if (auto* check = dynamic_cast<engine::Image*>(toggle->graphic()))
      check->SetMaterial(_isInactiveParentState ? _GrayScale.get() : nullptr);
  }
}

// Names given by the row are shown as they are and replace the default keys altogether: a
// two-choice row with one name gets an empty second caption. Without names, the default keys are
// looked up in GameStringData.
void UIGameOptionListItem::SetToggleCaptions() {
  const std::vector<std::string>& names = _optionData->optionNameArray;
  const std::vector<std::string> keys = DefaultCaptionKeys(_optionData->OptionType);
  for (int i = 0; i < _optionData->DepthCount && i < kMaxToggles; ++i) {
    engine::RichTextLabel* caption = CaptionOf(i);
    if (!caption) continue;
    const auto at = static_cast<std::size_t>(i);
    if (!names.empty()) {
      caption->SetText(at < names.size() ? names[at] : std::string());
    } else if (at < keys.size()) {
      caption->SetText(GameStringData::Find2(keys[at]));
    }
  }
}

void UIGameOptionListItem::BindSlider() {
  engine::Slider* slider = _Slider.Get();
  if (!slider) return;
  slider->SetInteractable(!_isInactiveParentState);
  SetShown(slider, true);
  // A maximum of 0, the default of a row, means that no bounds were given, and the slider then
  // runs from 0 to 100. In that case the row's minimum is not used either.
  if (_optionData->sliderFloatMax > 0.0f) {
    slider->SetMinValue(_optionData->sliderFloatMin);
    slider->SetMaxValue(_optionData->sliderFloatMax);
  } else {
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(100.0f);
  }
  slider->onValueChanged.Remove(_sliderToken);
  auto self = engine::Ref<UIGameOptionListItem>(this);
  _sliderToken = slider->onValueChanged.Add([self](float value) {
    if (UIGameOptionListItem* item = self.Get()) item->OnSliderValueChanged(value);
  });
  // The bounds are set first, so the value is placed within this row's range and not the previous
  // one's. It is then read back from the slider, so the label and the setter get what the slider
  // really holds.
  slider->SetValueWithoutNotify(static_cast<float>(_optionData->Value()));
  ShowSliderValue(slider->value());
  // Calls the setter once while binding, though the user has changed nothing. For the potion
  // sliders of the battle tab this copies the percentage shown into the settings store.
  if (_onChangedValueInt) _onChangedValueInt(Truncated(slider->value()));
  if (SliderGroup) {
    // The background is looked up by name and may be missing, in which case it is skipped.
    if (engine::SceneObject* bg = SliderGroup->transform()->Find("BgImage") ? SliderGroup->transform()->Find("BgImage")->sceneObject() : nullptr)
      bg->SetActive(_optionData->OptionType == Type::Slider);
    if (engine::SceneObject* bg = SliderGroup->transform()->Find("BgWithIconImage") ? SliderGroup->transform()->Find("BgWithIconImage")->sceneObject() : nullptr)
      bg->SetActive(_optionData->OptionType == Type::SliderWithIcon);
  }
}

// Gives back the previous icon before asking for the next one; an empty address ends there, with
// no load.
void UIGameOptionListItem::LoadSliderIcon(const std::string& address) {
  MirelAddressables::ReleaseAsset(_sliderSprite.Get());
  _sliderSprite = nullptr;
  if (address.empty()) return;
  // Numbers the loads so that the callback can tell them apart: if load 4 starts while 3 is under
  // way, the result of 3 finds 4 in _iconRequest and is dropped.
  const int request = ++_iconRequest;
  auto self = engine::Ref<UIGameOptionListItem>(this);
  MirelAddressables::LoadAssetAsync<engine::Sprite>(GetInstanceID(), address, [self, request](engine::Sprite* sprite) {
    UIGameOptionListItem* item = self.Get();
    // A later binding asked for another icon: this one is no longer wanted.
    if (!item || item->_iconRequest != request) return;
    item->_sliderSprite = engine::Ref<engine::Sprite>(sprite);
    if (engine::Image* icon = item->_SliderIcon.Get()) icon->SetSprite(sprite);
  });
}

void UIGameOptionListItem::BindDropDown() {
  engine::RichTextDropdown* dropdown = DropDown.Get();
  if (!dropdown) return;
  dropdown->SetInteractable(!_isInactiveParentState);
  SetShown(dropdown, true);
  // The item is reused, so the previous row's entries must go before the new ones are added.
  dropdown->ClearOptions();
  dropdown->AddOptions(_optionData->dropDownOptionStrArray);
  auto self = engine::Ref<UIGameOptionListItem>(this);
  _dropDownToken = dropdown->onValueChanged.Add([self](int index) {
    if (UIGameOptionListItem* item = self.Get()) item->OnDropDownValueChanged(index);
  });
  const int value = _optionData->Value();
  const std::vector<std::string>& entries = _optionData->dropDownOptionStrArray;
  // Keeps its own copy of the entries, from which OnDropDownValueChanged takes the caption.
  _DropDownOptStrArray = entries;
  dropdown->SetValueWithoutNotify(value);
  // A value outside the list shows the first entry as caption: with three entries, 5 gives entry
  // 0. An empty list gives an empty caption, which also avoids reading an entry that does not
  // exist.
  const bool known = value >= 0 && value < static_cast<int>(entries.size());
  if (engine::TextBase* caption = dropdown->captionText())
    caption->SetText(entries.empty() ? std::string() : entries[known ? static_cast<std::size_t>(value) : 0]);
}

// An off event goes to KeepChosen and reports nothing. An on event runs through the visible
// toggles, reports the one that is on and recolours the captions of all of them, so the one just
// left loses its highlight.
void UIGameOptionListItem::OnToggleValueChanged(int toggle, bool isOn) {
  if (!_optionData) return;
  if (!isOn) {
    KeepChosen(toggle);
    return;
  }
  for (int i = 0; i < kMaxToggles; ++i) {
    engine::Toggle* toggle = _ToggleButtons[static_cast<std::size_t>(i)].Get();
    // Slots beyond the row's choices are disabled and hidden by BindToggles and must not be
    // reported.
    if (!toggle || !toggle->enabled() || !toggle->sceneObject()->activeSelf()) continue;
    engine::RichTextLabel* caption = CaptionOf(i);
    if (toggle->isOn()) {
      _value = static_cast<float>(i);
      // The setter runs before the list's callback, so a callback that reads the row's value finds
      // the change already made.
      if (_onChangedValueInt) _onChangedValueInt(i);
      if (ChangeValueNotice) ChangeValueNotice(_optionData->Name, i);
      if (caption) caption->SetColor(static_cast<engine::Color>(_activeColor));
      EngineEventExtensions::Play(UISoundType::Select);
    } else if (caption) {
      caption->SetColor(static_cast<engine::Color>(_inActiveColor));
    }
  }
}

// The group lets every toggle go off (a row whose value is none of its
// choices shows none); a tap that unchooses the chosen toggle takes it
// back quietly, so the row keeps showing the setting it holds.
void UIGameOptionListItem::KeepChosen(int toggle) {
  // Another toggle being on means that the choice has moved, so the one that went off stays off.
  for (const auto& each : _ToggleButtons) {
    if (each && each->isOn()) return;
  }
  if (engine::Toggle* touched = _ToggleButtons[static_cast<std::size_t>(toggle)].Get()) touched->SetIsOnWithoutNotify(true);
}

// The number is cut, not rounded: 42.7 shows as "42%" without a unit, or as "42 m" with the unit
// "m".
void UIGameOptionListItem::ShowSliderValue(float value) {
  engine::RichTextLabel* label = _SliderValueText.Get();
  if (!label || !_optionData) return;
  const std::string number = std::to_string(Truncated(value));
  label->SetText(_optionData->sliderUnit.empty() ? number + "%" : number + " " + _optionData->sliderUnit);
}

void UIGameOptionListItem::OnSliderValueChanged(float value) {
  if (!_optionData) return;
  int direction = 0;
  if (!_optionData->sliderUnit.empty()) {
    direction = value > _value ? 1 : (value < _value ? -1 : 0);
  } else {
    const int now = Truncated(value), before = Truncated(_value);
    direction = now > before ? 1 : (now < before ? -1 : 0);
  }
  // Must follow the comparison above, which needs the value before this change.
  _value = value;
  ShowSliderValue(value);
  if (_onChangedValueInt) _onChangedValueInt(Truncated(value));
  if (ChangeValueNotice) ChangeValueNotice(_optionData->Name, Truncated(value));
  if (direction > 0) EngineEventExtensions::Play(UISoundType::StepUp);
  if (direction < 0) EngineEventExtensions::Play(UISoundType::StepDown);
}

// Moves by one and stops at the ends: from 99.5 a step up gives 100.5, which is cut to 100. The
// result is then held within the slider's own bounds. SetValue, unlike the quiet setter used for
// binding, lets OnSliderValueChanged do the storing and reporting.
void UIGameOptionListItem::StepSlider(int delta) {
  engine::Slider* slider = _Slider.Get();
  if (!slider) return;
  float next = slider->value() + static_cast<float>(delta);
  next = delta > 0 ? std::min(next, 100.0f) : std::max(next, 0.0f);
  slider->SetValue(std::clamp(next, slider->minValue(), slider->maxValue()));
}

// Answers with the row's position from the last SetData when asked for kIndex and with -1 for any
// other kind; the tag makes no difference.
TutorialDynamicValue UIGameOptionListItem::GetTutorialDynamicItemValue(int valueType, const std::string& /*tagId*/) {
  return valueType == kIndex ? _index : -1;
}

void UIGameOptionListItem::OnClickSliderPlus() { StepSlider(1); }
void UIGameOptionListItem::OnClickSliderMinus() { StepSlider(-1); }

// The caption changes only for an index inside the kept entries, while the setter and the list's
// callback receive the index as it came.
void UIGameOptionListItem::OnDropDownValueChanged(int index) {
  if (!_optionData) return;
  _value = static_cast<float>(index);
  if (engine::RichTextDropdown* dropdown = DropDown.Get()) {
    if (engine::TextBase* caption = dropdown->captionText(); caption && index >= 0 &&
                                                              index < static_cast<int>(_DropDownOptStrArray.size()))
      caption->SetText(_DropDownOptStrArray[static_cast<std::size_t>(index)]);
  }
  if (_onChangedValueInt) _onChangedValueInt(index);
  if (ChangeValueNotice) ChangeValueNotice(_optionData->Name, index);
}

// Moves the list's content by the height of all but two of the entries before the chosen one: at a
// height of 80, index 5 gives 3 * 80 = 240. Indexes up to 2 give 0, the top of the list, and so
// does a missing entry object, whose height counts as 0.
void UIGameOptionListItem::OnDropDownIndexChanged(int index) {
  engine::ScrollRect* scroll = DropDownScrollRect.Get();
  engine::RectTransform* content = scroll ? scroll->content() : nullptr;
  if (!content) return;
  const float height = DropDownItem ? engine::RectTransform::Of(DropDownItem.Get())->sizeDelta().y : 0.0f;
  engine::Vector2 at = content->anchoredPosition();
  at.y = index - 2 >= 1 ? height * static_cast<float>(index - 2) : 0.0f;
  content->SetAnchoredPosition(at);
}
