#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/chat/core/ChatHUDTabType.h"

namespace engine {
class SceneObject;
}
class UICatagoryTabItem;

// A tab of the full chat panel's strip: a category tab (toggle, caption,
// looks, lock button, notice mark) that names the chat tab it opens.
class UIChattingPanelTabItem : public engine::Behaviour {
 public:
  // A category tab under `root` that opens `tabType`.
  static UIChattingPanelTabItem* BuildTemplate(engine::SceneObject& root, ChatHUDTabType tabType);

  ChatHUDTabType GetChatHUDTabType() const { return _chatHUDTabType; }
  UICatagoryTabItem* Item() const { return _item.Get(); }

 private:
  ChatHUDTabType _chatHUDTabType = ChatHUDTabType::ALL;
  engine::Ref<UICatagoryTabItem> _item;
};
