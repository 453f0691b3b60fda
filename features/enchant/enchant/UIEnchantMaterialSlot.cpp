/*
 * Fills a material slot from an item key and compares the owned total with the needed count.
 * SetData draws the icon, stores the key and the enough flag, and has SetCountPerMax write the
 * coloured count. The icon's root can be moved under another parent and brought back, while the
 * count label stays on the slot; Clear undoes both the data and the move.
 */
#include "features/enchant/enchant/UIEnchantMaterialSlot.h"

#include <string>

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "ui/framework/UiParts.h"

UIEnchantMaterialSlot* UIEnchantMaterialSlot::BuildTemplate(engine::SceneObject& root) {
  auto* slot = root.AddComponent<UIEnchantMaterialSlot>();
  engine::SceneObject* iconRoot = UiParts::Rect(root.transform(), "_root");
  slot->_root = iconRoot;
  slot->_uiInvenItem = UiParts::Rect(iconRoot->transform(), "_uiInvenItem");
  // The count is drawn over the icon; it only shows, so a tap on it reaches
  // the icon, whose press opens the material's tooltip.
  slot->_materialCountText = UiParts::WithoutTouches(UiParts::RichLabel(root.transform(), "_materialCountText"));
  return slot;
}

void UIEnchantMaterialSlot::Clear(bool isObjectActive) {
  ItemKey = 0;
  IsEnoughMaterial = false;
  _invenItem.reset();
  if (engine::RichTextLabel* text = _materialCountText.Get()) text->SetText("");
  // Brings the icon's root home first, so a cleared slot leaves nothing under a borrowed parent.
  SetRevertParentInvenItem();
  if (engine::SceneObject* icon = _uiInvenItem.Get()) icon->SetActive(false);
  sceneObject()->SetActive(isObjectActive);
}

bool UIEnchantMaterialSlot::SetData(std::int32_t key, std::int64_t needCount, const KVNFCopyClass::InvenItem* invenItem) {
  // The slot keeps its own copy, so the caller's item need not outlive the call; null drops the
  // earlier one.
  _invenItem = invenItem ? std::make_shared<KVNFCopyClass::InvenItem>(*invenItem) : nullptr;
  // Reset before the lookup, so a key without a row never keeps an earlier true.
  IsEnoughMaterial = false;
  engine::SceneObject* icon = _uiInvenItem.Get();
  if (!GameItemData::Find(key)) {
    if (icon) icon->SetActive(false);
    return false;
  }
  // Clear(false) may have switched the whole slot off.
  sceneObject()->SetActive(true);
  if (icon) {
    icon->SetActive(true);
    KVNFCopyClass::InvenItem shown;
    if (_invenItem) {
      shown = *_invenItem;
    } else {
      // With no item given, a record holding just the key is enough to draw the icon.
      KVNF::InvenItem record;
      record.mutable_item()->set_key(key);
      shown.CopyEx(record);
    }
    ItemsFace::Get().SetInvenItemData(*icon, shown, InvenItemIconPreset::None, false, false);
    ItemsFace::Get().SetInvenItemUseTooltip(*icon, true);
  }
  // The total is looked up by key and does not come from invenItem, so a null item can still count
  // as enough.
  const std::int64_t owned = ItemsFace::Get().GetHaveInvenItemTotalCount(key);
  ItemKey = key;
  IsEnoughMaterial = owned >= needCount;
  SetCountPerMax(owned, needCount);
  return true;
}

void UIEnchantMaterialSlot::SetCountPerMax(std::int64_t count, std::int64_t max) {
  engine::RichTextLabel* text = _materialCountText.Get();
  if (!text) return;
  text->SetText(std::to_string(count) + "/" + std::to_string(max));
  // Same limit as IsEnoughMaterial: 4/5 is red, 5/5 is green.
  text->SetColor(count < max ? engine::Color(1, 0, 0, 1) : engine::Color(0, 1, 0, 1));
  text->transform()->SetAsLastSibling();
}

// Hides just the icon; the key, the flag and the count text stay until Clear or SetData.
void UIEnchantMaterialSlot::SetEmptySlot() {
  if (engine::SceneObject* icon = _uiInvenItem.Get()) icon->SetActive(false);
}

void UIEnchantMaterialSlot::SetChangeParentInvenItem(engine::Transform* parent) {
  if (engine::SceneObject* root = _root.Get()) {
    root->transform()->SetParent(parent, false);
    root->transform()->SetAsLastSibling();
  }
}

void UIEnchantMaterialSlot::SetRevertParentInvenItem() {
  if (engine::SceneObject* root = _root.Get()) root->transform()->SetParent(transform(), false);
}

// Null once the root object is gone, so callers must check.
engine::Transform* UIEnchantMaterialSlot::GetRootTransform() const {
  engine::SceneObject* root = _root.Get();
  return root ? root->transform() : nullptr;
}
