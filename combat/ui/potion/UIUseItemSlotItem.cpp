/*
 * Paints one slot from its own copy of the item data and turns pointer input into item change
 * requests. SetData swaps the copy, moves the inventory listener along and repaints, or clears the
 * slot when there is no data. The slot is registered as a cool timer while enabled:
 * IsCanPlayCoolTime says whether an offered cool time applies, and PlayCoolTime runs a timer whose
 * ticks and finish repaint the fill and text. Callbacks that touch the slot hold an engine::Ref
 * and check it first, since they may run after the slot is gone.
 */
#include "combat/ui/potion/UIUseItemSlotItem.h"

#include <algorithm>
#include <cmath>

#include "assets/MirelAddressables.h"
#include "combat/ui/potion/MirelUseItemSlot.h"
#include "combat/ui/potion/UseItemDataInfo.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameItemEquipSlotData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/AssetsFace.h"
#include "services/InvenType.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "util/CompositeFormat.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"
#include "util/ResourcePathExtensions.h"

using Define::Inventory::kCharInven;

namespace {

// Skips the SetActive call when the object is already in the wanted state, and tolerates a null
// object, so callers can pass an unset reference.
void SetShown(engine::SceneObject* o, bool shown) {
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}
void SetShown(engine::Component* c, bool shown) {
  if (c) SetShown(c->sceneObject(), shown);
}
bool IsShown(const engine::SceneObject* o) { return o && o->activeSelf(); }
void Play(engine::SceneObject* effect) {
  if (effect) MirelUtil::ShowParticlePlay(effect->transform(), 0.0f, false);
}

engine::Color Faded(bool faded) { return {1.0f, 1.0f, 1.0f, faded ? UIUseItemSlotItem::kFadedAlpha : 1.0f}; }

}  // namespace

// The hash is this slot's timer key: PlayCoolTime starts the timer under it, and ResetUI and
// OnDestroy stop it by the same key.
UIUseItemSlotItem::UIUseItemSlotItem() : _coolTimeHash(MirelUtil::GetGuidHashString()) {}
UIUseItemSlotItem::~UIUseItemSlotItem() = default;

void UIUseItemSlotItem::Awake() {
  if (engine::Button* button = _deleteBtn.Get()) {
    engine::Ref<UIUseItemSlotItem> self(this);
    EngineEventExtensions::AddListener(
        button,
        [self] {
          if (UIUseItemSlotItem* slot = self.Get()) slot->OnClickDeleteBtn();
        },
        UISoundType::ButtonClick);
  }
}

void UIUseItemSlotItem::OnEnable() { ItemsFace::Get().AddItemCoolTimer(*this); }

void UIUseItemSlotItem::OnDisable() { ItemsFace::Get().RemoveItemCoolTimer(*this); }

// Undoes what the slot has registered or loaded: cool timer, inventory listener, running countdown
// and icon sprite. A new registration elsewhere in the class needs its counterpart here.
void UIUseItemSlotItem::OnDestroy() {
  ItemsFace::Get().RemoveItemCoolTimer(*this);
  ItemsFace::Get().RemoveChangedItemEvent(_changedItemHandle);
  _changedItemHandle = 0;
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  MirelTimerEvent::Stop(_coolTimeHash, false);
  ReleaseIcon();
}

// ---- data ----

void UIUseItemSlotItem::SetData(const UseItemData* data) {
  // Must be worked out before _data is overwritten, since it compares the old id with the new one.
  // An empty slot on either side counts as another item.
  const bool otherItem = !_data || !data || _data->id != data->id;
  if (data) {
    _data = *data;
  } else {
    _data.reset();
  }
  // Runs for null data too, so that an emptied slot drops its listener and its equip mark.
  FollowInvenItem();
  if (!_data) {
    ResetUI();
    return;
  }
  ShowItem();
  // Without the query manager only the faces, count visibility and equip mark are refreshed; icon,
  // count text and automatic-use state stay as they were.
  if (!ItemsFace::Get().HasItemQueryManager()) return;
  _autoUseAllowed = UseItemDataInfo::AutoUseSlot(*_data) > 0;
  // Has to be set before StartItemCoolTime below, which picks the potion or the plain item effect
  // by it.
  _isPotion = UseItemDataInfo::IsPotionItem(*_data);
  const bool stockout = UseItemDataInfo::IsStockout(*_data);
  if (const auto row = UseItemDataInfo::ItemData(*_data)) SetIcon(ResourcePathExtensions::GetItemIconPath(*row), stockout);
  if (engine::RichTextLabel* count = _countText.Get()) {
    // A stocked-out item shows no number and an icon at 0.4 alpha; otherwise the total is printed
    // and the icon is opaque.
    count->SetText(stockout ? std::string() : CompositeFormat::Format("{0}", {_data->totalAmount}));
    count->SetColor(Faded(stockout));
  }
  // _autoUseActive starts at 0, so the first data with 1 (on) or 2 (off) gets through and places
  // the slot. Later data moves it only when the state differs.
  if (_data->active != _autoUseActive) SetAutoUseActive(_data->active == 1);
  StartItemCoolTime();
  // Needed only when the item changed; a push that merely alters the count of the same item skips
  // it.
  if (otherItem) ItemsFace::Get().RefreshItemCoolTimer(*this, ItemCoolTimeType::ALL);
  // Applies the remembered wish again, because ResetUI hides the button when the slot is emptied.
  // It comes after ShowItem since the button needs a visible icon.
  ShowDeleteBtn(_deleteWish);
}

// The equip mark follows the inventory's changes of the slot's item.
void UIUseItemSlotItem::FollowInvenItem() {
  // The old listener goes first, so repeated SetData calls never pile up listeners. Handle 0 means
  // none is registered.
  ItemsFace::Get().RemoveChangedItemEvent(_changedItemHandle);
  _changedItemHandle = 0;
  if (_data) {
    engine::Ref<UIUseItemSlotItem> self(this);
    _changedItemHandle = ItemsFace::Get().AddChangedItemEvent(kCharInven, [self] {
      if (UIUseItemSlotItem* slot = self.Get()) slot->RefreshEquipMark();
    });
  }
  RefreshEquipMark();
}

void UIUseItemSlotItem::RefreshEquipMark() {
  SetShown(_equipMark.Get(), _data && UseItemDataInfo::IsEquiped(*_data));
}

void UIUseItemSlotItem::ShowItem() {
  SetShown(_itemIcon.Get(), true);
  SetShown(_filledFace.Get(), true);
  SetShown(_emptyFace.Get(), false);
  SetShown(_countText.Get(), UseItemDataInfo::Quickslot(*_data) == UseItemDataInfo::kQuickslotCount);
}

// Leaves _iconPath and the loaded sprite alone, so the same item coming back finds its path
// unchanged in SetIcon and needs no new load.
void UIUseItemSlotItem::ResetUI() {
  SetShown(_autoMark.Get(), false);
  _autoUseActive = 2;
  SetShown(_itemIcon.Get(), false);
  SetShown(_countText.Get(), false);
  SetShown(_equipMark.Get(), false);
  SetShown(_coolTimeImg.Get(), false);
  SetShown(_filledFace.Get(), false);
  SetShown(_emptyFace.Get(), true);
  MirelTimerEvent::Stop(_coolTimeHash, true);
  SetShown(_deleteBtn.Get(), false);
}

void UIUseItemSlotItem::SetIcon(const std::string& path, bool faded) {
  engine::Image* icon = _itemIcon.Get();
  if (!icon) return;
  if (path == _iconPath) {
    icon->SetColor(Faded(faded));
    return;
  }
  // Recorded before the load starts: the callback compares its own path with this one to tell
  // whether a later SetIcon has replaced the request.
  _iconPath = path;
  engine::Ref<UIUseItemSlotItem> self(this);
  AssetsFace::Get().LoadSpriteAsync(GetInstanceID(), path, [self, path, faded](engine::Sprite* sprite) {
    if (!sprite) return;
    UIUseItemSlotItem* slot = self.Get();
    engine::Image* image = slot ? slot->_itemIcon.Get() : nullptr;
    // A load overtaken by another item's icon, or arriving after the slot
    // went, is given back at once: nothing else would release it.
    if (!image || slot->_iconPath != path) {
      AssetsFace::Get().ReleaseAsset(sprite);
      return;
    }
    // The previous sprite is released only once its successor has arrived, so the old icon stays
    // up during the load and the slot owns one sprite at a time.
    slot->ReleaseIcon();
    slot->_iconSprite = sprite;
    image->SetSprite(sprite);
    image->SetColor(Faded(faded));
  });
}

void UIUseItemSlotItem::ReleaseIcon() {
  if (engine::Sprite* sprite = _iconSprite.Get()) AssetsFace::Get().ReleaseAsset(sprite);
  _iconSprite = nullptr;
}

void UIUseItemSlotItem::StartItemCoolTime() {
  if (_data->totalTime <= 0.0f || _data->slotState != UseItemDataInfo::kSlotStateCooling) return;
  ItemsFace::Get().SetItemSortAndTypeCoolTime(UseItemDataInfo::ItemType(*_data), _data->curTime, _data->totalTime);
  if (!_data->isCanShowStartCoolTimeEff) return;
  // Cleared in the slot's copy and, by slot index, through ItemsFace, so that one use plays its
  // effect and sound once even if the slot is repainted while cooling.
  _data->isCanShowStartCoolTimeEff = false;
  ItemsFace::Get().ClearUseItemStartCoolTimeEff(_data->slotIndex);
  if (_isPotion) {
    Play(_potionUseEffect.Get());
    PlatformFace::Get().Play2dShot(kPotionUseSound);
  } else {
    Play(_itemUseEffect.Get());
  }
  RefreshEffectCanvas();
}

// ---- automatic use, delete button, equip effect ----

void UIUseItemSlotItem::SetAutoUseActive(bool on) {
  engine::Transform* self = transform();
  // Stops a move still under way, which would otherwise keep pulling the slot towards the earlier
  // mark.
  engine::Tween::Cancel(self);
  SetShown(_autoMark.Get(), on);
  RefreshEffectCanvas();
  _autoUseActive = on ? 1 : 2;
  const engine::Transform* mark = on ? _autoTargetMark.Get() : _autoOriginMark.Get();
  if (!mark) return;
  // The mark's local y is taken over unchanged as the slot's own local y; x and z stay.
  const float y = mark->localPosition().y;
  if (sceneObject()->activeInHierarchy()) {
    engine::Tween::MoveLocalY(self, y, kAutoMoveSeconds).SetEase(engine::Ease::InBounce);
  } else {
    // A slot that is not active in the hierarchy jumps to its place instead of running the 0.15
    // second bounce.
    engine::Vector3 at = self->localPosition();
    at.y = y;
    self->SetLocalPosition(at);
  }
}

void UIUseItemSlotItem::ShowDeleteBtn(bool value) {
  // The wish is kept even when the button can't be shown yet, for example on an empty slot;
  // SetData brings the button up once an item arrives.
  _deleteWish = value;
  SetShown(_deleteBtn.Get(), value && _data && IsShown(_itemIcon.Get() ? _itemIcon->sceneObject() : nullptr));
}

void UIUseItemSlotItem::ShowEquipEffect(bool value) {
  engine::SceneObject* effect = _equipEffect.Get();
  if (!effect) return;
  if (value) {
    Play(effect);
  } else {
    SetShown(effect, false);
  }
  RefreshEffectCanvas();
}

void UIUseItemSlotItem::RefreshEffectCanvas() {
  engine::Canvas* canvas = _effectCanvas.Get();
  if (!canvas) return;
  canvas->SetEnabled(IsShown(_coolTimeReadyEffect.Get()) || IsShown(_itemUseEffect.Get()) ||
                     IsShown(_potionUseEffect.Get()) || _equipEffect.Get() != nullptr);
}

void UIUseItemSlotItem::OnClickDeleteBtn() {
  if (!_data) return;
  MirelUseItemSlot::SendItemChange(Define::Inventory::ChangeAction::TakeOff, _data->id, _data->slotIndex, 1, true, nullptr);
}

// ---- taps and drags ----

void UIUseItemSlotItem::OnPointerClick(engine::PointerEventData& /*eventData*/) {
  OnClick();
  TutorialsFace::Get().SetCheckInputConditionClick(false);
}

void UIUseItemSlotItem::OnClick() {
  const MirelUseItemSlot* bar = MirelUseItemSlot::Default();
  // A tap that ends a drag of the bar must not also use the item.
  if (bar && bar->IsDragging()) return;
  if (OnClickEvent) OnClickEvent(SlotIndex, Data());
}

void UIUseItemSlotItem::OnBeginDrag(engine::PointerEventData& eventData) {
  // The first delta fixes the direction for the whole gesture: (6, -4) pages the bar, (3, 8) is
  // vertical, and a tie such as (5, 5) counts as vertical.
  _isHorizontalSwipe = std::fabs(eventData.delta.x) > std::fabs(eventData.delta.y);
  if (_isHorizontalSwipe) {
    MirelUseItemSlot::ForwardBeginDrag(eventData);
  } else {
    _dragAccum = {};
  }
}

void UIUseItemSlotItem::OnDrag(engine::PointerEventData& eventData) {
  if (_isHorizontalSwipe) {
    MirelUseItemSlot::ForwardDrag(eventData);
    return;
  }
  if (_data && _data->id < 0) return;
  _dragAccum = _dragAccum + eventData.delta;
  const bool on = _autoUseActive == 1;
  // Only the direction that would change the state counts. When off, deltas of 6 and 5 add up to
  // 11 and pass the threshold of 10; when on, a total of exactly -10 is enough. The flag then
  // stays set until ResetDrag.
  if ((!on && _dragAccum.y > kDragStart) || (on && _dragAccum.y <= -kDragStart)) _verticalDragStarted = true;
}

void UIUseItemSlotItem::OnEndDrag(engine::PointerEventData& eventData) {
  if (_isHorizontalSwipe) {
    MirelUseItemSlot::ForwardEndDrag(eventData);
    ResetDrag();
    return;
  }
  // An empty slot, a negative id, a drag that was too short or an item without an automatic-use
  // slot all end here with no request.
  if (_data && _data->id >= 0 && _verticalDragStarted && _autoUseAllowed) EndAutoUseDrag();
  ResetDrag();
}

void UIUseItemSlotItem::EndAutoUseDrag() {
  // The sign of the total at release decides, not the moment the threshold was passed. The slot
  // moves before the request is sent; if later data carries a different state, SetData moves it
  // back.
  if (_dragAccum.y > 0.0f && _autoUseActive != 1) {
    SetAutoUseActive(true);
    TutorialsFace::Get().SetCheckInputConditionDrag(false);
    SendAutoUse(true);
  } else if (_dragAccum.y <= 0.0f && (_autoUseActive == 1 || _autoUseActive == 2)) {
    SetAutoUseActive(false);
    SendAutoUse(false);
  }
}

// Reads _data unchecked, so callers must make sure the slot is filled, as OnEndDrag does.
void UIUseItemSlotItem::SendAutoUse(bool on) {
  MirelUseItemSlot::SendItemChange(on ? Define::Inventory::ChangeAction::Auto_Equip_Active
                                      : Define::Inventory::ChangeAction::Auto_Equip_Deactive, _data->id,
                                   _data->slotIndex, 0, false, [] { MirelUseItemSlot::RerunAutoPotionAlert(); });
}

void UIUseItemSlotItem::ResetDrag() {
  _isHorizontalSwipe = false;
  _verticalDragStarted = false;
  _dragAccum = {};
}

// ---- cool time ----

bool UIUseItemSlotItem::IsCanPlayCoolTime(const MirelItemCoolTimeData& data) {
  // A shorter or equal cool time never replaces a longer one: with 5 seconds left, an offer of 3
  // is refused and one of 8 goes on to the type checks.
  if (!_data || _remainCoolTime >= data.RemainTime) return false;
  if (data.type == ItemCoolTimeType::ITEM_SORT_OR_TYPE) {
    const auto item = UseItemDataInfo::InvenItem(*_data);
    const auto row = item ? GameItemData::Find(item->item().key()) : nullptr;
    return row && data.IsEqualItemSortOrType(row->sort.str(), row->itemtype.str());
  }
  // The global cool time touches only items equipped by a tap (quickslot 2); counted consumables
  // ignore it.
  if (data.type == ItemCoolTimeType::GLOBAL_COOLTIME) {
    const auto row = UseItemDataInfo::EquipSlotRow(*_data);
    return row && row->quickslot == UseItemDataInfo::kQuickslotEquip;
  }
  return false;
}

void UIUseItemSlotItem::PlayCoolTime(float currentTime, float maxTime) {
  SetShown(_coolTimeImg.Get(), true);
  SetShown(_coolTimeText.Get(), true);
  _remainCoolTime = std::max(maxTime - currentTime, 0.0f);
  engine::Ref<UIUseItemSlotItem> self(this);
  MirelTimerEvent::Play(this, _coolTimeHash, currentTime, maxTime,
                        MirelTimerEvent::UpdateEvent([self](float c, float t) {
                          if (UIUseItemSlotItem* slot = self.Get()) slot->OnCoolTimeTick(c, t);
                        }),
                        MirelTimerEvent::FinishEvent([self] {
                          if (UIUseItemSlotItem* slot = self.Get()) slot->OnCoolTimeFinish();
                        }));
  // Paints the starting values at once rather than waiting for the timer's first update.
  OnCoolTimeTick(currentTime, maxTime);
}

std::string UIUseItemSlotItem::CoolTimeText(float remaining) {
  CountdownText::UnitStyle style;
  style.withinTheHour = true;
  style.text = &StringsFace::Text;
  return CountdownText::Format(remaining, style);
}

void UIUseItemSlotItem::OnCoolTimeTick(float current, float target) {
  // The fill shrinks as time passes: 2 of 8 seconds gives 0.75. A zero target gives an empty fill
  // instead of a division by zero.
  if (engine::Image* fill = _coolTimeImg.Get()) fill->SetFillAmount(target > 0.0f ? 1.0f - current / target : 0.0f);
  const float remaining = target - current;
  _remainCoolTime = std::max(remaining, 0.0f);
  engine::RichTextLabel* text = _coolTimeText.Get();
  if (!text) return;
  const std::string shown = CoolTimeText(remaining);
  SetShown(text, !shown.empty());
  text->SetText(shown);
}

void UIUseItemSlotItem::OnCoolTimeFinish() {
  // Zeroed before the visibility check, so a hidden slot also stops refusing new cool times in
  // IsCanPlayCoolTime.
  _remainCoolTime = 0.0f;
  if (!sceneObject()->activeInHierarchy()) return;
  SetShown(_coolTimeImg.Get(), false);
  SetShown(_coolTimeText.Get(), false);
  if (_isPotion) {
    Play(_coolTimeReadyEffect.Get());
    PlatformFace::Get().Play2dShot(kPotionReadySound);
  }
  RefreshEffectCanvas();
  if (_data) _data->slotState = 0;
}
