#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "ui/framework/UIWindow.h"

class GameItemData;
namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
namespace KVNFCopyClass {
class InvenItem;
}

// The post box's result window for one received post: the item's icon and
// "took name x count". Hidden until a receive answer, closed by the player.
class UIPostRewardSingleWnd : public UIWindow {
 public:
  static engine::SceneObject* Build(engine::Transform* parent);
  // Whether several of the item go in one stack (stackMax or carryMax above 1).
  static bool IsStacking(const GameItemData& row);

  // With no item the icon and the message are emptied.
  void SetItem(const KVNFCopyClass::InvenItem* invenItem, std::int64_t Count);
  void Show();
  void Hide();

  engine::Ref<engine::Text> acTitleText, GetItemMessageText, ConfirmButtonText;
  engine::Ref<engine::SceneObject> uiInvenItem;
  engine::Ref<engine::Button> ConfirmButton, acCloseButton;

 protected:
  void Awake() override { Init(); }

 private:
  void Init();
  bool _isInit = false;
};
