#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/ItemsFace.h"

namespace KVNFCopyClass {
class InvenItem;
}  // namespace KVNFCopyClass
namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// One reward slot of the tower clear panel: the item icon (the items
// subsystem's icon widget on its own object, opening the item tooltip on
// a touch) and the reward effect shown when the slot is revealed.
class UITowerRewardGoods : public engine::Behaviour {
 public:
  static UITowerRewardGoods* Build(engine::Transform* parent, const char* name);

  engine::Ref<engine::SceneObject> _icon, _effect;

  void Init();
  // Shows the slot; its effect hidden or shown.
  void Show(bool hideEffect);
  void Hide();
  void SetItem(const KVNFCopyClass::InvenItem& item, InvenItemIconPreset preset);
  // The icon and the effect shown.
  void ShowComponent();
  void PlayRewardEffect();
  bool IsEffectPlaying() const;
  int Key() const { return _key; }

 private:
  int _key = 0;
  int _effectPlays = 0;
};
