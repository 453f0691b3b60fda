/*
 * Builds a party board tab in code and shows one of two stacked looks, depending on whether the
 * tab is selected. Build creates the objects and fills the references; Awake ties the button to
 * the stored listener. A click only calls that listener and leaves the selection alone, so the
 * owner answers it with SetSelected or SetData.
 */
#include "features/party/board/UIPartyContentsTabItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

engine::SceneObject* UIPartyContentsTabItem::Build(engine::Transform* parent) {
  engine::SceneObject* cell = UiParts::Rect(parent, "UIPartyContentsTabItem", {200, 60}, {0, 0});
  auto* item = cell->AddComponent<UIPartyContentsTabItem>();
  engine::Transform* t = cell->transform();
  item->_button = UiParts::Button(t, "_button", {200, 60}, {0, 0}, UITheme::kControl);
  item->_activeObject = UiParts::Panel(t, "_activeObject", {200, 60}, {0, 0}, UITheme::kControl)->sceneObject();
  item->_activeText =
      UiParts::RichLabel(item->_activeObject->transform(), "_activeText", {200, 60}, {0, 0}, UITheme::kFontLarge);
  item->_inactiveObject = UiParts::Rect(t, "_inactiveObject", {200, 60}, {0, 0});
  item->_inactiveText = UiParts::RichLabel(item->_inactiveObject->transform(), "_inactiveText", {200, 60}, {0, 0},
                                           UITheme::kFontLarge);
  // Both looks lie over the tab's button and leave its touches to it.
  for (engine::SceneObject* look : {item->_activeObject.Get(), item->_inactiveObject.Get()}) {
    look->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  }
  return cell;
}

void UIPartyContentsTabItem::Awake() {
  // A second run would add another click handler, and one click would then call the listener
  // twice.
  if (_isInit) return;
  _isInit = true;
  engine::Ref<UIPartyContentsTabItem> self(this);
  if (_button) _button->onClick.Add([self] {
    UIPartyContentsTabItem* item = self.Get();
    if (!item || !item->_OnClickListener) return;
    // The call runs on a copy, so a listener that sets a new one through SetChangeListener does
    // not destroy itself while running.
    const auto listener = item->_OnClickListener;
    listener();
  });
}

void UIPartyContentsTabItem::SetData(const std::string& label, bool selected) {
  // Both looks get the label, so a later SetSelected only has to switch objects.
  if (_activeText) _activeText->SetText(label);
  if (_inactiveText) _inactiveText->SetText(label);
  SetSelected(selected);
}

void UIPartyContentsTabItem::SetSelected(bool selected) {
  _selected = selected;
  if (_activeObject) _activeObject->SetActive(selected);
  if (_inactiveObject) _inactiveObject->SetActive(!selected);
}
