/*
 * Assembles a candidate cell and ties it to one index of its owner's list. Taps reach the owner by
 * two routes, the cell's button through Press and the icon through the item service, and both
 * report the index given by the last SetItem. When the cell itself is switched off it drops both
 * callbacks, so the owner has to bind it again before reuse.
 */
#include "features/collections/ui/UICollectionRegistItem.h"

#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/ItemsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

engine::SceneObject* UICollectionRegistItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "RegistItem", {110, 110}, {0, 0});
  auto* cell = root->AddComponent<UICollectionRegistItem>();
  cell->_button =
      UiParts::CaptionButton(root->transform(), "Button", {110, 110}, {0, 0},
                             UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text", UITheme::kFontBody);
  cell->_icon = UiParts::Rect(root->transform(), "Icon", {100, 100}, {0, 0});
  engine::Image* mark =
      UiParts::Panel(root->transform(), "SelectedMark", {110, 8}, {0, -58}, UITheme::BlueGreyPanel(0.8f));
  cell->_selectedMark = mark->sceneObject();
  engine::Ref<UICollectionRegistItem> self(cell);
  cell->_button->onClick.Add([self] {
    if (UICollectionRegistItem* c = self.Get()) c->Press();
  });
  return root;
}

void UICollectionRegistItem::SetItem(int index, bool isSelected, const KVNFCopyClass::InvenItem& invenItem,
                                     Click callback) {
  _index = index;
  _callback = std::move(callback);
  if (engine::SceneObject* icon = _icon.Get()) {
    ItemsFace& items = ItemsFace::Get();
    items.SetInvenItemData(*icon, invenItem, InvenItemIconPreset::CollectionItem, false, false);
    items.SetInvenItemCountText(*icon, invenItem.Count() > 1 ? std::to_string(invenItem.Count()) : std::string());
  }
  if (engine::SceneObject* mark = _selectedMark.Get()) mark->SetActive(isSelected);
}

bool UICollectionRegistItem::IsSelected() const {
  const engine::SceneObject* mark = _selectedMark.Get();
  return mark && mark->activeSelf();
}

void UICollectionRegistItem::Press() {
  if (_callback) _callback(_index);
}

void UICollectionRegistItem::SetIconToggleListener(IconToggle listener) {
  _iconToggle = std::move(listener);
  // An empty listener converts to false, so passing one takes the current listener off the icon.
  ListenToIcon(static_cast<bool>(_iconToggle));
}

void UICollectionRegistItem::ListenToIcon(bool on) {
  engine::SceneObject* icon = _icon.Get();
  if (!icon) return;
  if (!on) {
    // A cell going with the whole screen may outlive the item service.
    if (FaceSlot<ItemsFace>::IsProvided()) ItemsFace::Get().SetInvenItemClickListener(*icon, nullptr);
    return;
  }
  const engine::Ref<UICollectionRegistItem> self(this);
  ItemsFace::Get().SetInvenItemClickListener(*icon, [self](bool isOn) {
    UICollectionRegistItem* cell = self.Get();
    // The index is read when the icon switches, not when the listener is set, so a cell bound
    // again to another candidate reports the new one.
    if (cell && cell->_iconToggle) cell->_iconToggle(cell->_index, isOn);
    return false;
  });
}

void UICollectionRegistItem::OnEnable() {
  if (_iconToggle) ListenToIcon(true);
}

void UICollectionRegistItem::OnDisable() {
  ListenToIcon(false);
  // activeSelf stays true when only a parent was hidden, and then the binding is kept for OnEnable
  // to listen again.
  if (sceneObject()->activeSelf()) return;
  _callback = nullptr;
  _iconToggle = nullptr;
}
