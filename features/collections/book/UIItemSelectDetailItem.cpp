/*
 * Builds a pick list cell in code and passes its clicks to the owner's listener. Build makes the
 * parts and hides the selection image, Set fills in the icon and the lock state, and the owner
 * decides what a click selects.
 */
#include "features/collections/book/UIItemSelectDetailItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "net/session/model/DEZExtensions.h"
#include "services/ItemsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

UIItemSelectDetailItem* UIItemSelectDetailItem::Build(engine::Transform* parent, InvenItemIconPreset preset) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIItemSelectDetailItem", {96, 96}, {0, 0});
  auto* item = root->AddComponent<UIItemSelectDetailItem>();
  // Kept for Set, which draws the icon with it later.
  item->_preset = preset;
  item->_button =
      UiParts::CaptionButton(root->transform(), "Button", {96, 96}, {0, 0},
                             UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text", UITheme::kFontBody);
  item->_icon = UiParts::Rect(root->transform(), "UIInvenItem", {88, 88}, {0, 0});
  item->_selectImage =
      UiParts::Panel(root->transform(), "SelectImage", {96, 96}, {0, 0}, UITheme::BlueGreyPanel(0.8f))->sceneObject();
  item->_selectImage->SetActive(false);
  // Wired here, not on waking: a cell made under a shown list wakes as it is
  // added, before its button exists.
  EngineEventExtensions::AddListener(item->_button.Get(), [self = engine::Ref<UIItemSelectDetailItem>(item)] {
    if (UIItemSelectDetailItem* cell = self.Get()) cell->OnClickButton();
  }, UISoundType::ButtonClick);
  return item;
}

void UIItemSelectDetailItem::Set(const KVNF::InvenItem& item) {
  // Read before the icon check, so IsLocked follows the item even when there is no icon to draw
  // on.
  _isLocked = DEZExtensions::GetLockState(item) != 0;
  if (engine::SceneObject* icon = _icon.Get()) {
    ItemsFace::Get().SetListItemInvenItem(*icon, item, _preset);
  }
}

void UIItemSelectDetailItem::SetSelected(bool selected) {
  if (engine::SceneObject* image = _selectImage.Get()) image->SetActive(selected);
}

// The image's own active flag is the selection state; a selected cell still counts as selected
// while its list is hidden.
bool UIItemSelectDetailItem::IsSelected() const {
  const engine::SceneObject* image = _selectImage.Get();
  return image && image->activeSelf();
}

void UIItemSelectDetailItem::OnClickButton() {
  if (_onClickButtonListener) _onClickButtonListener();
}
