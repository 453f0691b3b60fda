#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}
namespace KVNFCopyClass {
class InvenItem;
}

// One candidate of a select-reward group: the item icon and its check mark.
// The icon reports its toggle's new state; a press that turns it on asks the
// group to choose or drop the candidate.
class UICommonSelectRewardItem : public engine::Component {
 public:
  // The cell's children on `cell`, wired.
  static UICommonSelectRewardItem* Build(engine::SceneObject& cell);

  engine::Ref<engine::SceneObject> _itemIcon;
  engine::Ref<engine::SceneObject> _checkBox;

  void SetData(std::shared_ptr<KVNFCopyClass::InvenItem> itemData,
               std::function<void(UICommonSelectRewardItem*)> callback);
  void ShowCheckBox(bool isActive);
  const std::shared_ptr<KVNFCopyClass::InvenItem>& GetItemData() const { return _itemData; }
  bool IsChecked() const;
  void Hide() {}

 private:
  bool OnClickIcon(bool isOn);

  std::function<void(UICommonSelectRewardItem*)> EventOnClickSelect;
  std::shared_ptr<KVNFCopyClass::InvenItem> _itemData;
  bool _isInit = false;
};
