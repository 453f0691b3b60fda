/*
 * Fills a result cell that holds an item icon, a servant slot and a stone slot over one another,
 * and runs the delayed switch from servant to stone. Build makes the children once; SetItem may
 * then be called again and again, as it hides all three before showing what the state asks for.
 * PlayExchangeItem belongs after SetItem, because the routine checks the stored state when its
 * delay ends.
 */
#include "features/servants/ui/summon/UISummonRewardItem.h"

#include "data/rows/GameActorData.h"
#include "data/rows/GameItemData.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "features/servants/ui/slots/UIServantItem.h"
#include "features/servants/ui/slots/UIServantStoneInvenItem.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "ui/framework/UiParts.h"

namespace {
constexpr float kSwitchDelay = 1.0f;
}  // namespace

UISummonRewardItem* UISummonRewardItem::Build(engine::SceneObject& cell, float width, float height) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&cell)) frame->SetSizeDelta({width, height});
  auto* item = cell.AddComponent<UISummonRewardItem>();
  item->_animator = cell.AddComponent<engine::Animator>();
  const auto filled = [&cell](const char* name) {
    return engine::RectLayout::Fill(0).Place(UiParts::Rect(cell.transform(), name));
  };
  item->_invenItem = filled("UIInvenItem");
  UIServantItem* servant = UIServantItem::BuildTemplate(*filled("UIServantItem"));
  item->_servantItem = servant;
  item->_servantStoneItem = UIServantStoneInvenItem::BuildTemplate(*filled("UIServantStoneInvenItem"));
  // The listener holds a Ref, so a tap after the cell is gone finds null. It reads _onClickServant
  // at the time of the tap, which lets the owner replace or clear the callback later.
  engine::Ref<UISummonRewardItem> self(item);
  servant->SetOnClickListener([self](UIServantItem& slot) {
    UISummonRewardItem* cell = self.Get();
    if (cell && cell->_onClickServant && slot.actorKey > 0) cell->_onClickServant(slot);
  });
  return item;
}

void UISummonRewardItem::SetItem(const KVNFCopyClass::InvenItem& item, ItemState state, int changedItemKey) {
  _state = state;
  _servantActorKey = 0;
  if (engine::SceneObject* icon = _invenItem.Get()) icon->SetActive(false);
  if (UIServantItem* servant = _servantItem.Get()) servant->sceneObject()->SetActive(false);
  if (UIServantStoneInvenItem* stone = _servantStoneItem.Get()) stone->sceneObject()->SetActive(false);
  engine::SceneObject* icon = _invenItem.Get();
  if (!icon) return;
  switch (state) {
    case ItemState::SummonPerfect:
      ShowServant(item.Key());
      break;
    case ItemState::StonePiece:
      icon->SetActive(true);
      ItemsFace::Get().SetInvenItemData(*icon, item, InvenItemIconPreset::ClearReward, false, false);
      ItemsFace::Get().SetInvenItemUseTooltip(*icon, true);
      break;
    case ItemState::ChangeStonePiece:
      // The stone slot's showing is the switch animation's.
      if (ShowServant(changedItemKey)) {
        if (UIServantStoneInvenItem* stone = _servantStoneItem.Get()) stone->SetDataItemServantStone(&item);
      }
      break;
  }
}

bool UISummonRewardItem::ShowServant(int itemKey) {
  // The item row's itemtypeValue01 is the servant's actor key. If either row is missing the result
  // is false and the key stays at the 0 SetItem gave it.
  const auto itemRow = GameItemData::Find(itemKey);
  const auto actorRow = itemRow ? GameActorData::Find(itemRow->itemtypeValue01) : nullptr;
  UIServantItem* slot = _servantItem.Get();
  if (!actorRow || !slot) return false;
  slot->sceneObject()->SetActive(true);
  slot->SetByActorData(actorRow.get(), true, false, true);
  _servantActorKey = actorRow->key;
  return true;
}

void UISummonRewardItem::PlayExchangeItem() {
  // A second call restarts the wait instead of leaving two switches running.
  if (_switchRoutine.IsRunning()) StopRoutine(_switchRoutine);
  _switchRoutine = StartRoutine(PlaySwitch());
}

engine::Routine UISummonRewardItem::PlaySwitch() {
  co_await engine::Seconds(kSwitchDelay);
  // The cell may have been refilled during the wait, and a cell in another state must not play the
  // switch.
  if (_state != ItemState::ChangeStonePiece) co_return;
  if (engine::Animator* animator = _animator.Get()) {
    animator->SetEnabled(true);
    animator->Play(kSwitchState, 0, 0.0f);
  }
}

void UISummonRewardItem::OnDisable() {
  // A hidden cell drops its pending switch, so it can't fire later.
  if (_switchRoutine.IsRunning()) StopRoutine(_switchRoutine);
}
