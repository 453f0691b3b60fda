/*
 * Assembles a caption and an on/off switch, and passes the switch's changes to a handler the
 * caller sets. Build wakes the row once its parts exist, and Awake then subscribes to the toggle's
 * change event. From there a change goes through the listener, which plays the click sound and
 * calls the stored handler. The caption setters all end in SetText.
 */
#include "ui/hud/menu/UIViewSettingAutoToggleOptionItem.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace UI::HUD::Setting {

UIViewSettingAutoToggleOptionItem* UIViewSettingAutoToggleOptionItem::Build(engine::Transform* parent) {
  engine::SceneObject* row = UiParts::Rect(parent, "UIViewSettingAutoToggleOptionItem", {360, 60});
  row->SetActive(false);  // wakes with its parts in place
  auto* item = row->AddComponent<UIViewSettingAutoToggleOptionItem>();
  // The option's name on the left, its switch on the right.
  item->_name = UiParts::Rect(row->transform(), "Name", {240, 60}, {-60, 0})->AddComponent<engine::Text>();
  item->_name->SetSupportRichText(false);
  engine::SceneObject* toggle = UiParts::Rect(row->transform(), "Toggle", {100, 50}, {120, 0});
  toggle->AddComponent<engine::Image>();
  auto* element = toggle->AddComponent<Core::UI::View::Element::ElementToggle>();
  element->on = UiParts::Rect(toggle->transform(), "On", {100, 50});
  element->off = UiParts::Rect(toggle->transform(), "Off", {100, 50});
  item->_toggle = element;
  // _toggle has to be set before this point, because Awake adds the listener and skips a missing
  // toggle.
  row->SetActive(true);
  return item;
}

void UIViewSettingAutoToggleOptionItem::Awake() {
  if (auto* toggle = _toggle.Get())
    toggle->OnToggleChange.Add([self = engine::Ref<UIViewSettingAutoToggleOptionItem>(this)](bool state) {
      if (!self) return;
      EngineEventExtensions::Play(UISoundType::ButtonClick);
      // The handler is looked up at the time of the change, so SetOnClick may be called after
      // Awake and may replace it later. With no handler, the sound still plays.
      if (self->_onToggle) self->_onToggle(state);
    });
}

UIViewSettingAutoToggleOptionItem* UIViewSettingAutoToggleOptionItem::SetTextByKey(const std::string& textKey) {
  return SetText(StringsFace::Text(textKey));
}

UIViewSettingAutoToggleOptionItem* UIViewSettingAutoToggleOptionItem::SetText(const std::string& text) {
  if (engine::Text* name = _name.Get()) name->SetText(text);
  return this;
}

// The key is resolved first and the resulting text is formatted, so the placeholders belong in the
// string entry, not in the key.
UIViewSettingAutoToggleOptionItem* UIViewSettingAutoToggleOptionItem::SetTextFormatByKey(
    const std::string& textKey, const std::vector<CompositeFormat::Arg>& args) {
  return SetText(CompositeFormat::Format(StringsFace::Text(textKey), args));
}

UIViewSettingAutoToggleOptionItem* UIViewSettingAutoToggleOptionItem::SetOnClick(std::function<void(bool)> onToggle) {
  _onToggle = std::move(onToggle);
  return this;
}

// The flag goes to the toggle unchanged. When the toggle raises its change event, the listener
// from Awake runs as for a press, with both the sound and the handler.
void UIViewSettingAutoToggleOptionItem::SetToggle(bool isToggle, bool isExecuteOnToggleChange) {
  if (auto* toggle = _toggle.Get()) toggle->SetToggle(isToggle, isExecuteOnToggleChange);
}

}  // namespace UI::HUD::Setting
