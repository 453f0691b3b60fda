#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
namespace KVNF {
class InvenItem;
}

// A reward cell of a quest row's reward strip: the item's icon, which
// opens the item's tooltip when pressed. The cell keeps one item copy and
// reuses it for every reward it shows.
class UIQuestInfoPanelRowItemReward : public engine::Behaviour {
 public:
  static constexpr const char* kTemplateName = "UIQuestInfoPanelRowItemReward";

  // A new cell (with its list item) under `parent`.
  static engine::SceneObject* Build(engine::Transform* parent);

  void SetReward(const KVNF::InvenItem& item);
  const KVNFCopyClass::InvenItem& Item() const { return _invenItem; }

  engine::Ref<engine::SceneObject> _uiInvenItem;

 private:
  KVNFCopyClass::InvenItem _invenItem;
};
