#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine
class GameItemData;

// One reward of the package and ad-free popups: the item's icon (with its
// tooltip), an optional validity text, and for a box a detail button that
// hands the shown item to the caller. A reward whose fixed-reward or item
// row is missing keeps what the slot showed. Main thread only.
class UICashShopSlotItem : public engine::Behaviour {
 public:
  using DetailInfoEvent = std::function<void(const KVNFCopyClass::InvenItem&)>;
  static UICashShopSlotItem* Build(engine::Transform* parent, engine::Vector2 position);

  void SetData(const KVNFCopyClass::InvenItem& invenItem, DetailInfoEvent onClickDetailInfoEvent);
  // itemKey is the reward's fixed-reward key; a day of 0 or more shows
  // the validity text. The count is not shown.
  void SetData(int itemKey, int count, int day, const KVNFCopyClass::InvenItem& invenItem,
               DetailInfoEvent onClickDetailInfoEvent);
  void OnClickDetail();
  const GameItemData* ItemRow() const { return gameItemData.get(); }

  engine::Ref<engine::SceneObject> icon;
  engine::Ref<engine::RichTextLabel> dueDateLabel;
  engine::Ref<engine::Button> detailButton;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  std::shared_ptr<const GameItemData> gameItemData;
  KVNFCopyClass::InvenItem _invenItem;
  DetailInfoEvent _OnClickDetailInfoEvent;
  bool _isWired = false;
};
