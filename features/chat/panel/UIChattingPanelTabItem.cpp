/*
 * Turns a scene object into a category tab tagged with its chat tab type.
 */
#include "features/chat/panel/UIChattingPanelTabItem.h"

#include "engine/core/SceneObject.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"

UIChattingPanelTabItem* UIChattingPanelTabItem::BuildTemplate(engine::SceneObject& root, ChatHUDTabType tabType) {
  UICatagoryTabItem::BuildTemplate(root);
  auto* tab = root.AddComponent<UIChattingPanelTabItem>();
  tab->_chatHUDTabType = tabType;
  // Needs the category tab built first, since it is looked up on root.
  tab->_item = root.GetComponent<UICatagoryTabItem>();
  return tab;
}
