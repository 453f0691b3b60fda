#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/ItemsFace.h"

namespace KVNFCopyClass {
class InvenItem;
}
namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// One reward of a reward window: the item's icon and the completion effect
// over it. Other screens take it on cells of their own through the quests
// face (made there on first use).
class UIRewardItem : public engine::Behaviour {
 public:
  static constexpr const char* kTemplateName = "UIRewardItem";
  static constexpr float kSize = 80.0f;

  // A cell with its icon and effect under `parent`.
  static UIRewardItem* Build(engine::Transform* parent);
  // The cell of `cell`, made there with its parts when it has none.
  static UIRewardItem& On(engine::SceneObject& cell);

  void SetItem(const KVNFCopyClass::InvenItem& item, InvenItemIconPreset preset);
  void ShowComponent();
  void Show(bool hideComponent);
  void Hide();
  // The icon's delayed reveal of its enchant, tier and rarity.
  void PlayRewardEffect();
  engine::SceneObject* InvenItem() const { return _icon.Get(); }

  engine::Ref<engine::SceneObject> _icon;
  engine::Ref<engine::SceneObject> _effect;
  bool isInit = false;

 private:
  static void AddParts(UIRewardItem& item, engine::SceneObject& cell);
};
