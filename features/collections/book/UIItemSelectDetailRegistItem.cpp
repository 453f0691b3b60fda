/*
 * Builds one registration cell and keeps its look in step with a registration state. Set draws the
 * item first and then passes the state to SetRegistState, which decides the selection image, the
 * state image and the icon's greying together. GetRegistStateByItemRarity touches no cell, so a
 * caller can work out a state with it before passing it in.
 */
#include "features/collections/book/UIItemSelectDetailRegistItem.h"

#include <string>

#include "data/rows/ActorKlassType.h"
#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/itemicon/UIInvenItem.h"

UIItemSelectDetailRegistItem* UIItemSelectDetailRegistItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIItemSelectDetailRegistItem", {96, 96}, {0, 0});
  auto* item = root->AddComponent<UIItemSelectDetailRegistItem>();
  item->_icon = UiParts::Panel(root->transform(), "Icon", {88, 88}, {0, 0}, UITheme::BlueGreyPanel(0.3f));
  engine::SceneObject* drawn = UiParts::Rect(item->_icon->transform(), "UIInvenItem", {80, 80}, {0, 0});
  // The drawn icon lets raycasts through, so a press on it reaches what lies beneath.
  drawn->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  UIInvenItem* icon = UIInvenItem::GetOrBuild(*drawn);
  icon->SetOnlyViewIcon(true);
  item->_itemIcon = icon;
  item->_selectImage =
      UiParts::Panel(root->transform(), "SelectImage", {96, 96}, {0, 0}, UITheme::BlueGreyPanel(0.8f))->sceneObject();
  item->_stateImage =
      UiParts::Panel(root->transform(), "StateImage", {32, 32}, {30, 30}, UITheme::BlueGreyPanel(0.6f))->sceneObject();
  return item;
}

void UIItemSelectDetailRegistItem::Set(int itemKey, int tier, int rarity, ItemRegistState state) {
  if (UIInvenItem* icon = _itemIcon.Get()) {
    // A key without a row in the item table takes the slot reset instead of SetItemData.
    if (GameItemData::Find(itemKey)) {
      icon->SetItemData(itemKey, tier, rarity);
    } else {
      icon->InitSlot(true);
    }
  }
  if (engine::SceneObject* select = _selectImage.Get()) select->SetActive(false);
  // Comes after the drawing, so the greying acts on the item just set.
  SetRegistState(state);
}

void UIItemSelectDetailRegistItem::SetRegistState(ItemRegistState state) {
  // Either image may be missing; each is checked by itself so that the rest of the state still
  // applies.
  engine::SceneObject* select = _selectImage.Get();
  engine::SceneObject* mark = _stateImage.Get();
  switch (state) {
    case ItemRegistState::Registed:
      if (select) select->SetActive(true);
      if (mark) mark->SetActive(true);
      SetIconActive(false);
      break;
    case ItemRegistState::Available:
      if (select) select->SetActive(true);
      if (mark) mark->SetActive(false);
      SetIconActive(true);
      break;
    case ItemRegistState::None:
      if (select) select->SetActive(false);
      if (mark) mark->SetActive(false);
      SetIconActive(true);
      break;
  }
}

void UIItemSelectDetailRegistItem::SetIconActive(bool on) {
  // Kept even when there is no icon to grey, so IsIconActive tells the last state asked for.
  _iconActive = on;
  if (UIInvenItem* icon = _itemIcon.Get()) icon->SetUIActive(on, ActorKlassType::None);
}

// With a target of 3, an entry registered at 4 gives Registed. One registered at 2 falls through
// to the selected rarity: 5 gives Available, 1 gives None. registedRarity counts only when
// isRegisted is true.
UIItemSelectDetailRegistItem::ItemRegistState UIItemSelectDetailRegistItem::GetRegistStateByItemRarity(
    std::uint16_t targetRarity, std::uint16_t selectedRarity, bool isRegisted, std::uint16_t registedRarity) {
  if (isRegisted && registedRarity >= targetRarity) return ItemRegistState::Registed;
  if (selectedRarity >= targetRarity) return ItemRegistState::Available;
  return ItemRegistState::None;
}
