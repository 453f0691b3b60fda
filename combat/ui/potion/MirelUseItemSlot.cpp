/*
 * Runs the bar of usable items: it fills the slots from item data, turns taps into use, equip or
 * register requests, warns about empty potion slots and slides the bar in and out. Start records
 * the bar as the single instance, through which the static functions reach it, and numbers the
 * slots. A slot's tap comes back to OnClickUseItem, which looks first at the register mode that
 * OnClickEquipStatus has set. A tap changes no slot data; that happens in SetUpdateData,
 * SetEmptyData and ClearUI.
 */
#include "combat/ui/potion/MirelUseItemSlot.h"

#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "ui/widgets/controls/UIScrollSnapPager.h"
#include "combat/ui/potion/UIUseItemSlotItem.h"
#include "combat/ui/potion/UseItemDataInfo.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameItemEquipSlotData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "net/connector/records/items.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/CombatFace.h"
#include "services/HudFace.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/SettingsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/tween/TweenerMoveUI.h"
#include "util/SingleInstance.h"

using Define::Inventory::kCharInven;

MirelUseItemSlot::~MirelUseItemSlot() = default;

MirelUseItemSlot* MirelUseItemSlot::Default() { return SingleInstance<MirelUseItemSlot>::Get(); }

// ---- lifecycle ----

void MirelUseItemSlot::Start() {
  SingleInstance<MirelUseItemSlot>::Set(this);
  _alerts.AlertInterval();
  if (engine::RectTransform* rect = engine::RectTransform::Of(this)) {
    const engine::Vector2 at = rect->anchoredPosition();
    _showPosition = {at.x, at.y, 0.0f};
    const engine::Vector3 from = _positionTween ? _positionTween->from_ : _showPosition;
    // The hidden place lies one bar height below the template tween's start, or below the shown
    // place if there is no tween. With a start at y 40 and a height of 120 it is y -80.
    _hidePosition = {from.x, from.y - rect->rect().height, from.z};
  }
  _slots.clear();
  if (engine::Transform* container = _slotContainer.Get()) {
    for (int i = 0; i < container->childCount(); ++i) {
      auto* slot = container->GetChild(i)->sceneObject()->GetComponent<UIUseItemSlotItem>();
      if (!slot) continue;
      // Numbered by the slots found so far, not by child position, so children without a slot
      // component leave no gap. SlotAt relies on this to turn an index back into a position.
      slot->SlotIndex = USE_ITEM_START_INDEX + static_cast<int>(_slots.size());
      slot->OnClickEvent = [this](int index, const UseItemData* data) { OnClickUseItem(index, data); };
      _slots.emplace_back(slot);
    }
  }
}

void MirelUseItemSlot::OnEnable() {
  // OnDisable cancels the wait whose end would unlock the alerts, so the unlock is made up for
  // here.
  _alerts.Unlock();
  // The page is saved under the character's name, so each character gets back their own;
  // ListenPage needs the key to be set first.
  _pageSaveKey = MirelControlActor::GetNickName() + kPageSaveKeySuffix;
  ListenPage();
}

void MirelUseItemSlot::ListenPage() {
  UIScrollSnapPager* pager = _pager.Get();
  if (!pager) return;
  pager->SetStartingPage(engine::Prefs::Instance().GetInt(_pageSaveKey, 0));
  // The old handler is taken off first, so repeated calls leave one on the pager and not one per
  // call.
  pager->OnPageChanged.Remove(_pageToken);
  _pageToken = pager->OnPageChanged.Add([this](int page) { engine::Prefs::Instance().SetInt(_pageSaveKey, page); });
}

void MirelUseItemSlot::OnDisable() {
  if (UIScrollSnapPager* pager = _pager.Get()) pager->OnPageChanged.Remove(_pageToken);
  _pageToken = {};
  engine::Tween::Cancel(_alertWait);
}

void MirelUseItemSlot::OnDestroy() {
  engine::Tween::Cancel(_alertWait);
  _alerts.Unlock();
  SingleInstance<MirelUseItemSlot>::Release(this);
}

// ---- data ----

UIUseItemSlotItem* MirelUseItemSlot::SlotAt(int slotIndex) const {
  // Item data counts slots from USE_ITEM_START_INDEX: that value gives position 0, and
  // USE_ITEM_START_INDEX + SlotCount() is already out of range and gives null.
  const int i = slotIndex - USE_ITEM_START_INDEX;
  if (i < 0 || i >= SlotCount()) return nullptr;
  return _slots[static_cast<std::size_t>(i)].Get();
}

// Takes the plain position from 0, unlike SlotAt, which takes the index found in item data.
UIUseItemSlotItem* MirelUseItemSlot::GetUseItemSlot(int index) const {
  if (index < 0 || index >= SlotCount()) return nullptr;
  return _slots[static_cast<std::size_t>(index)].Get();
}

void MirelUseItemSlot::SetUpdateData(const UseItemData& data) {
  UIUseItemSlotItem* slot = SlotAt(data.slotIndex);
  if (!slot) return;
  // State 2 empties just this slot. It returns before EmptyMovedItem, so another slot holding the
  // same item keeps it.
  if (data.useState == 2) {
    slot->SetData(nullptr);
    return;
  }
  EmptyMovedItem(data);
  slot->SetData(&data);
  // The potion warning belongs to state 1 alone; other updates fill the slot silently.
  if (data.useState != 1) return;
  const auto row = UseItemDataInfo::ItemData(data);
  if (row && row->sort.str() == UseItemDataInfo::kPotionSort) {
    _alerts.ShowAlertPotionLack(row->GetItemName(), data.totalAmount);
  }
}

// An item moved between slots leaves its old slot.
void MirelUseItemSlot::EmptyMovedItem(const UseItemData& data) {
  for (const auto& ref : _slots) {
    UIUseItemSlotItem* other = ref.Get();
    const UseItemData* held = other ? other->Data() : nullptr;
    // When item 7 moves from slot 3 to slot 5, the entry still held with slot index 3 differs from
    // 5 and is emptied. An entry that is out of stock stays where it is.
    if (held && !UseItemDataInfo::IsStockout(*held) && held->id == data.id && held->slotIndex != data.slotIndex) {
      other->SetData(nullptr);
    }
  }
}

void MirelUseItemSlot::SetEmptyData(int slotIndex) {
  if (UIUseItemSlotItem* slot = SlotAt(slotIndex)) slot->SetData(nullptr);
}

void MirelUseItemSlot::ClearUI() {
  for (const auto& ref : _slots) {
    if (UIUseItemSlotItem* slot = ref.Get()) {
      slot->SetData(nullptr);
      slot->ShowEquipEffect(false);
    }
  }
}

bool MirelUseItemSlot::IsContaintUseItemID(std::int64_t id) const {
  for (const auto& ref : _slots) {
    const UseItemData* held = ref ? ref->Data() : nullptr;
    if (held && held->id == id) return true;
  }
  return false;
}

bool MirelUseItemSlot::IsContaintUseItemKey(int key) const {
  for (const auto& ref : _slots) {
    const UseItemData* held = ref ? ref->Data() : nullptr;
    // An entry with an amount of 0 does not count here, whereas the search by id above accepts it.
    if (held && held->key == key && held->totalAmount > 0) return true;
  }
  return false;
}

// ---- registration ----

void MirelUseItemSlot::OnSelectedInvenItem(int invenControlType, bool value, std::int64_t id,
                                           const std::string& sort, int equippedType) {
  if (invenControlType != kInventoryControlInventory) return;
  OnClickEquipStatus(value, id, sort, equippedType);
}

void MirelUseItemSlot::OnClickEquipStatus(bool value, std::int64_t id, const std::string& sort, int equippedType) {
  if (value) {
    // Equipped type 2 is looked up as slot type 1, and every other value as 0.
    const auto row = GameItemEquipSlotData::FindSlotTypeAndSort(equippedType == 2 ? 1 : 0, NullableString(sort));
    const auto item = ItemsFace::Get().GetItem(kCharInven, id);
    MirelActor* actor = nullptr;
    // Without the item or the player's actor the call ends here, leaving the mode and the slot
    // effects as they were.
    if (!item || !MirelControlActor::TryGet(actor)) return;
    const auto itemRow = GameItemData::Find(item->item().key());
    const int required = itemRow ? itemRow->requireLv : 0;
    // A level that is too low is only remembered here; the message comes when a slot is tapped.
    // With requireLv 30, level 29 gives LEVEL_LIMIT and level 30 gives REGIST. An item without a
    // row requires 0.
    _itemRegistMode = actor->PlayerData().Level() < required ? ItemRegistMode::LEVEL_LIMIT : ItemRegistMode::REGIST;
    _isRegistMode = row && row->quickslot > 0;
    _registId = id;
  } else {
    _isRegistMode = false;
  }
  ShowEquipEffects();
}

void MirelUseItemSlot::ShowEquipEffects() {
  for (const auto& ref : _slots)
    if (UIUseItemSlotItem* slot = ref.Get()) slot->ShowEquipEffect(_isRegistMode);
}

// The flag can outlast the inventory panel. Asking for the panel too makes taps use items again
// once it is closed.
bool MirelUseItemSlot::IsRegistMode() const { return _isRegistMode && ItemsFace::Get().IsInventoryPanelShown(); }

void MirelUseItemSlot::SendReqRegistQuickSlot(int slotIndex, std::int64_t registId) {
  // The page is set again only in the answer's callback, not when the request is sent.
  SendItemChange(Define::Inventory::ChangeAction::Equip, registId, slotIndex, 1, true, [] {
    CombatFace& combat = CombatFace::Get();
    combat.SetItemSlotPage(combat.GetCurrentItemSlotIndex());
  });
}

void MirelUseItemSlot::ShowDeleteBtns(bool value) {
  for (const auto& ref : _slots)
    if (UIUseItemSlotItem* slot = ref.Get()) slot->ShowDeleteBtn(value);
}

void MirelUseItemSlot::SendItemChange(Define::Inventory::ChangeAction action, std::int64_t id, int quickSlotIndex,
                                      std::int64_t value, bool busyIndicator, std::function<void()> onAnswer) {
  ItemsFace& items = ItemsFace::Get();
  // Without a query manager nothing is sent, and onAnswer never runs.
  if (!items.HasItemQueryManager()) return;
  ItemChangeRequest req(action, id, value);
  req.quickSlotIndex = quickSlotIndex;
  items.SendItemChange(
      req,
      [onAnswer = std::move(onAnswer)](const KVNF::sc_management_item_change_res&) {
        if (onAnswer) onAnswer();
      },
      busyIndicator);
}

// ---- taps ----

void MirelUseItemSlot::OnClickUseItem(int slotIndex, const UseItemData* data) {
  // Register mode takes every tap, also on an empty slot, so no item is used while one is being
  // placed. Tapping the slot that already holds the item does nothing.
  if (IsRegistMode()) {
    if (data && data->id == _registId) return;
    if (_itemRegistMode == ItemRegistMode::LEVEL_LIMIT) {
      HudFace::Get().OpenTopMessageByKey("comn_equipLv_under");
    } else {
      SendReqRegistQuickSlot(slotIndex, _registId);
    }
    return;
  }
  // From here on data is not null, which the calls below depend on.
  if (!data || data->slotState == UseItemDataInfo::kSlotStateCooling) return;
  MirelActor* actor = nullptr;
  if (UseItemDataInfo::IsPotionItem(*data) && UseItemDataInfo::PotionType(*data) > 0 &&
      MirelControlActor::TryGet(actor)) {
    const MirelPlayerData& d = actor->PlayerData();
    // A healing request is dropped when it could do nothing: at 500 of 500 HP or at 0 the tap ends
    // here, at 499 it goes on. Without a control actor this check is skipped.
    if (d.CurHP() >= d.MaxHP() || d.CurHP() < 1) return;
  }
  if (UseItemDataInfo::IsEquiped(*data)) {
    HudFace::Get().OpenTopMessageByKey("systemMsg_equip_already");
  } else if (UseItemDataInfo::Quickslot(*data) != UseItemDataInfo::kQuickslotEquip) {
    UseItem(*data);
  } else {
    EquipItem(*data);
  }
}

void MirelUseItemSlot::UseItem(const UseItemData& data) {
  MirelNetworkFieldServer::SendChannelAction(kActionItemUse, 0, 1, data.id, 1, std::string());
}

void MirelUseItemSlot::EquipItem(const UseItemData& data) {
  // The slot's data may name an item the inventory no longer gives; then no request is made.
  const auto item = UseItemDataInfo::InvenItem(data);
  if (!item) return;
  ItemsFace::Get().NetSendItemEquipRequest(
      *item, kEquipmentModeNormal, [] { UIFrameworkFace::Get().PlayNetworkProgress(); },
      [] { UIFrameworkFace::Get().StopNetworkProgress(); });
}

// ---- alerts ----

void MirelUseItemSlot::ShowAlertAutoPotionEmpty() {
  // Silent when the setting is off, the alerts are locked or the bar is hidden. Returning here
  // plans no new wait, so the repeating stops until something calls this again.
  if (!SettingsFace::Get().IsShowPotionEmptyAlert() || _alerts.IsLocked() || _showState == 2) return;
  std::vector<UseItemSlotAlerts::PotionSlot> potions;
  for (const auto& ref : _slots) {
    const UseItemData* held = ref ? ref->Data() : nullptr;
    if (held && UseItemDataInfo::IsPotionItem(*held)) potions.push_back({UseItemDataInfo::ItemType(*held), held->active == 1});
  }
  // While the check reports true, another round is planned after the interval; the first false
  // ends the chain.
  if (_alerts.CheckAutoPotionEmpty(potions)) WaitAndRerunAlert();
}

void MirelUseItemSlot::WaitAndRerunAlert() {
  // Cancelling first keeps a single wait running, however often this is called.
  engine::Tween::Cancel(_alertWait);
  engine::Ref<MirelUseItemSlot> self(this);
  _alertWait = engine::Tween::DelayedCall(this, _alerts.AlertInterval(), [self] {
    if (MirelUseItemSlot* bar = self.Get()) {
      // Unlocked before the call, because ShowAlertAutoPotionEmpty returns at once while the
      // alerts are locked.
      bar->_alerts.Unlock();
      bar->ShowAlertAutoPotionEmpty();
    }
  });
}

void MirelUseItemSlot::RerunAutoPotionAlert() {
  if (MirelUseItemSlot* bar = Default()) bar->ShowAlertAutoPotionEmpty();
}

// ---- paging ----

void MirelUseItemSlot::GoToPage(int page) {
  if (UIScrollSnapPager* pager = _pager.Get()) pager->GoToPage(page);
}

void MirelUseItemSlot::SetGestures(bool on) {
  if (UIScrollSnapPager* pager = _pager.Get()) pager->SetGestures(on);
}

// Without a pager the bar counts as being on page 0.
int MirelUseItemSlot::GetSlotIndex() const { return _pager ? _pager->CurrentPage() : 0; }


bool MirelUseItemSlot::IsDragging() const { return _pager && _pager->IsDragging(); }

// The three Forward functions pass a drag on to the pager of the current bar, and drop it when
// there is no bar or pager.
void MirelUseItemSlot::ForwardBeginDrag(engine::PointerEventData& eventData) {
  if (MirelUseItemSlot* bar = Default(); bar && bar->_pager) bar->_pager->OnBeginDrag(eventData);
}

void MirelUseItemSlot::ForwardDrag(engine::PointerEventData& eventData) {
  if (MirelUseItemSlot* bar = Default(); bar && bar->_pager) bar->_pager->OnDrag(eventData);
}

void MirelUseItemSlot::ForwardEndDrag(engine::PointerEventData& eventData) {
  if (MirelUseItemSlot* bar = Default(); bar && bar->_pager) bar->_pager->OnEndDrag(eventData);
}

// ---- show and hide ----

void MirelUseItemSlot::ShowAnimationPlay(float duration, int easeType) {
  // _showState is set when an animation starts, not when it ends. A second show during the slide
  // is therefore ignored, while a hide takes over at once.
  if (_showState == 1) return;
  PlayShowAnimation(true, duration, easeType);
}

void MirelUseItemSlot::HideAnimationPlay(float duration, int easeType) {
  if (_showState == 2) return;
  PlayShowAnimation(false, duration, easeType);
}

void MirelUseItemSlot::PlayShowAnimation(bool show, float duration, int easeType) {
  _showState = show ? 1 : 2;
  const auto ease = static_cast<engine::Ease>(easeType);
  PlayPositionTween(show, duration, ease);
  if (engine::CanvasGroup* group = _canvasGroup.Get()) {
    engine::UiTween::Alpha(group, show ? 1.0f : 0.0f, duration).SetEase(ease);
    // Switched at once rather than at the end of the fade, so a bar on its way out no longer
    // blocks or takes taps.
    group->SetBlocksRaycasts(show);
  }
}

// The position tween of the template moves the bar between its places.
void MirelUseItemSlot::PlayPositionTween(bool show, float duration, engine::Ease ease) {
  TweenerMoveUI* tween = _positionTween.Get();
  if (!tween) return;
  // Both ends are the fixed places worked out in Start; the bar's position at the moment of the
  // call is not used.
  tween->from_ = show ? _hidePosition : _showPosition;
  tween->to_ = show ? _showPosition : _hidePosition;
  tween->duration_ = duration;
  // The ease is captured by value, since the curve is read on later frames, after this call has
  // returned.
  tween->animationCurve_ = [ease](float t) { return engine::Easing::Evaluate(ease, t); };
  engine::Ref<TweenerMoveUI> ref(tween);
  // Auto play is turned off before the tween is enabled, so that OnStart below is what starts it,
  // with the callback that disables it at the end.
  tween->isAutoPlay_ = false;
  tween->SetEnabled(true);
  tween->OnStart(nullptr, [ref] {
    if (TweenerMoveUI* t = ref.Get()) t->SetEnabled(false);
  });
}
