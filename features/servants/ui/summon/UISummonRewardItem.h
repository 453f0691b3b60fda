#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Button;
class SceneObject;
class Text;
}  // namespace engine
namespace KVNFCopyClass {
class InvenItem;
}
class UIServantItem;
class UIServantStoneInvenItem;

// One cell of the summon result list: a servant that came whole, a soul
// stone piece that came as it is, or a servant that was turned into its
// soul stones, which shows the servant first and switches to the stone with
// the cell's animation.
class UISummonRewardItem : public engine::Behaviour {
 public:
  enum class ItemState { SummonPerfect = 0, StonePiece = 1, ChangeStonePiece = 2 };
  static constexpr const char* kSwitchState = "Play";

  // Makes the cell's children on `cell` (a frame of the given size).
  static UISummonRewardItem* Build(engine::SceneObject& cell, float width, float height);

  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::SceneObject> _invenItem;
  engine::Ref<UIServantItem> _servantItem;
  engine::Ref<UIServantStoneInvenItem> _servantStoneItem;
  // Raised with the servant's actor key when its slot is tapped; none
  // leaves the slot without a listener.
  // A tap on the filled servant slot.
  std::function<void(UIServantItem& slot)> _onClickServant;

  engine::SceneObject* InvenItem() const { return _invenItem.Get(); }
  UIServantItem* ServantItem() const { return _servantItem.Get(); }
  UIServantStoneInvenItem* ServantStoneItem() const { return _servantStoneItem.Get(); }
  ItemState State() const { return _state; }
  // The servant the servant slot shows; 0 when it shows none.
  int ServantActorKey() const { return _servantActorKey; }

  void SetItem(const KVNFCopyClass::InvenItem& item, ItemState state, int changedItemKey);
  // Starts the switch to the soul stone (after a second).
  void PlayExchangeItem();

 protected:
  void OnDisable() override;

 private:
  engine::Routine PlaySwitch();
  bool ShowServant(int itemKey);

  ItemState _state = ItemState::SummonPerfect;
  int _servantActorKey = 0;
  engine::RoutineHandle _switchRoutine;
};
