/*
 * Takes dyeing from a touched equipment slot to the server's answer. A touched item starts a
 * routine that waits for the preview model, then finds or makes the item's dye state and shows its
 * parts; a part fills the colour list, and a colour becomes a pending change shown on the model.
 * Cancel repaints the applied colours, while Dye sends the pending items in one request, whose
 * success drops the states and rebuilds the current one from the bag's record. Colours carry their
 * status in the alpha byte, with 0 for the default. The routine and the callbacks hold the
 * controller weakly.
 */
#include "features/enchant/dyeing/MirelDyeingPanel.h"

#include <any>
#include <string>
#include <utility>

#include "core/MirelHelper.h"
#include "data/rows/GameItemData.h"
#include "engine/core/Log.h"
#include "engine/math/Color32.h"
#include "features/enchant/dyeing/DyeData.h"
#include "features/enchant/dyeing/DyeingState.h"
#include "features/enchant/dyeing/UIDyeingColorPickPanel.h"
#include "features/enchant/dyeing/UIDyeingPanel.h"
#include "features/enchant/dyeing/UIDyeingSelectPartsPanel.h"
#include "net/connector/records/items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ActorPresentationFace.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/MirelUtil.h"

using Define::Inventory::kCharInven;
using Define::Inventory::kCostumeInven;

namespace {

constexpr const char* kTag = "Dyeing";

// Converts one channel through the packed form, where red is the top byte, so it is rounded just
// as the packed colours are.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(MirelHelper::ColorToUInt32({v, 0, 0, 0}) >> 24); }

// Compares packed bytes and masks out the lowest, which may hold a status instead of an alpha:
// 0xFF000001 and 0xFF0000FF are the same red here.
bool SameRgb(engine::Color a, engine::Color b) {
  return (MirelHelper::ColorToUInt32(a) & 0xFFFFFF00u) == (MirelHelper::ColorToUInt32(b) & 0xFFFFFF00u);
}

// Puts the status where the packed colour has its low byte: blue with status 1 gets alpha 1/255
// and packs to 0x0000FF01.
engine::Color WithStatus(engine::Color c, int status) { return {c.r, c.g, c.b, static_cast<float>(status) / 255.0f}; }

}  // namespace

MirelDyeingPanel::~MirelDyeingPanel() { StopObservingState(); }

void MirelDyeingPanel::Show(std::function<void()> hideEvent) {
  _lstItemDyeAttribute.clear();
  _curItemDyeAttribute = -1;
  // Panel events are ignored from here until OnFinishPrepareEvent has run to its end for the new
  // screen.
  _prepared = false;
  UIContentsTopbar::PushChildConents<UIDyeingPanel>(std::move(hideEvent), {std::any(weak_from_this())});
}

// Gathers the records of both bags as InvenItem objects, skipping a missing list or a null record,
// and then sorts out the worn ones by equipped mark, one list per view.
void MirelDyeingPanel::ReadEquippedItems() {
  std::vector<Item> all;
  for (int invenType : {kCharInven, kCostumeInven}) {
    const auto* list = ItemsFace::Get().GetInvenItemList(invenType);
    if (!list) continue;
    for (const auto& record : *list) {
      if (!record) continue;
      auto item = std::make_shared<KVNFCopyClass::InvenItem>();
      item->CopyEx(*record);
      all.push_back(std::move(item));
    }
  }
  _lstNormalEquippedItem.clear();
  _lstLookEquippedItem.clear();
  KVNFCopyClass::InvenItem::FindAllEquipItem(all, _lstNormalEquippedItem, kNormalEquip);
  KVNFCopyClass::InvenItem::FindAllEquipItem(all, _lstLookEquippedItem, kLookEquip);
}

void MirelDyeingPanel::OnFinishPrepareEvent() {
  UIDyeingPanel* screen = UIDyeingPanel::GetDefault();
  // Returning here leaves _prepared false, so the screen may be open while its touches do nothing.
  if (!screen || !ActorsFace::Get().HasControlActor()) return;
  ObserveState();
  screen->TakeEquipSlots();
  screen->ShowEquipItemPanel();
  _equipmentMode = kModeNormal;
  // Must come before ShowModel, which dresses the model from these lists.
  ReadEquippedItems();
  ShowModel(kModeNormal, nullptr);
  DyeData::Cached();
  // The -1 means the cost has not been read yet; after the first reading it is 0 or more specific,
  // so a later opening skips the search.
  if (_removeColorItemKey == -1) ReadDefaultColorCost();
  _prepared = true;
}

// The panels of a screen this controller has not prepared (no control
// actor) are not answered.
void MirelDyeingPanel::ObserveState() {
  std::shared_ptr<DyeingState> state = DyeingState::getDefaultShared();
  // Observing the same state twice would run each handler twice per touch.
  if (state == _state) return;
  StopObservingState();
  _state = state;
  std::weak_ptr<MirelDyeingPanel> self = weak_from_this();
  // The state's events own these handlers and the controller owns the state, so a shared pointer
  // captured here would form a cycle and the destructor would never run. The lock also keeps the
  // controller alive while its handler runs.
  const auto prepared = [self] {
    std::shared_ptr<MirelDyeingPanel> me = self.lock();
    return me && me->_prepared ? me : nullptr;
  };
  // StopObservingState removes the tokens by position, so their order here must stay part, colour,
  // cancel, dye.
  _stateTokens = {
      state->PartPicked.Add([prepared](int index) {
        if (auto me = prepared()) me->OnClickColorParts(index);
      }),
      state->ColorPicked.Add([prepared](int index, engine::Color color, ColorStatus status, bool isUnSelect) {
        if (auto me = prepared()) me->OnClickColorPick(index, color, status, isUnSelect);
      }),
      state->CancelPressed.Add([prepared] {
        if (auto me = prepared()) me->OnClickCancelBtn();
      }),
      state->DyePressed.Add([prepared] {
        if (auto me = prepared()) me->OnClickDyeBtn();
      }),
  };
}

void MirelDyeingPanel::StopObservingState() {
  // Nothing is observed before the first preparation or after an earlier stop, which makes a
  // repeated call harmless.
  if (!_state || _stateTokens.size() != 4) return;
  _state->PartPicked.Remove(_stateTokens[0]);
  _state->ColorPicked.Remove(_stateTokens[1]);
  _state->CancelPressed.Remove(_stateTokens[2]);
  _state->DyePressed.Remove(_stateTokens[3]);
  _stateTokens.clear();
  _state.reset();
}

void MirelDyeingPanel::ReadDefaultColorCost() {
  // Zeroed before the search, so a table without a default row gives a cost of nothing rather than
  // the unread mark -1.
  _removeColorItemKey = 0;
  _removeColorItemCount = 0;
  for (const DyeData& row : DyeData::Cached()) {
    if (row.hexColorCode != DyeData::kDefaultCode) continue;
    _removeColorItemKey = row.needItemKey;
    _removeColorItemCount = row.needItemCount;
    return;
  }
}

void MirelDyeingPanel::ShowModel(int mode, std::function<void()> onFinishLoad) {
  UIDyeingPanel* screen = UIDyeingPanel::GetDefault();
  UIActorModelViewPanel* view = screen ? screen->ModelViewPanel() : nullptr;
  if (!view) return;
  UIActorModelViewPanel::Context context;
  if (!context.SetActor(ActorsFace::Get().ControlActorId())) return;
  // The worn items with the default parts (face, hair, body, arms, legs)
  // no worn item covers.
  static const std::vector<Item> kNone;
  // All three choices are lasting vectors of one type, so the reference binds without copying a
  // list.
  const std::vector<Item>& worn =
      mode == kModeLook ? _lstLookEquippedItem : mode == kModeNormal ? _lstNormalEquippedItem : kNone;
  context.SetItemKeys(ItemsFace::Get().GetShowModelItems(worn, mode == kModeLook));
  context.OnFinishLoad = std::move(onFinishLoad);
  view->ApplyModel(context);
}

const std::vector<MirelDyeingPanel::Item>& MirelDyeingPanel::ModeItems() const {
  return _equipmentMode == kModeNormal ? _lstNormalEquippedItem : _lstLookEquippedItem;
}

// Handles a slot going on or off. When one slot replaces another, the off call for the old item is
// expected first; coming last, it would clear the new selection.
void MirelDyeingPanel::OnClickEquipItem(bool value, const Item& item) {
  _curSelectedInvenItem = item;
  if (!value) {
    _curSelectedInvenItem = nullptr;
    // Only the index goes. The item's state stays in the list, so its pending changes are still
    // costed, cancelled or sent while another item is picked.
    _curItemDyeAttribute = -1;
    _lstColorPickParam.clear();
    if (UIDyeingPanel* screen = UIDyeingPanel::GetDefault()) {
      if (UIDyeingSelectPartsPanel* parts = screen->DyeingSelectPartsPanel()) parts->Hide();
      if (UIDyeingColorPickPanel* colors = screen->DyeingColorPickPanel()) colors->MakeColorList({});
    }
  } else {
    PickItem();
  }
  // With no part selected, the next part touched differs from this index, even if it has the same
  // number as before, and so gets a colour list for the new item.
  _selectColorPartsIndex = -1;
}

// Goes on only if the view in front wears an item with the same key, since the model shows that
// view's items and no others.
void MirelDyeingPanel::PickItem() {
  if (!_curSelectedInvenItem) return;
  for (const Item& shown : ModeItems()) {
    if (shown && shown->Key() == _curSelectedInvenItem->Key()) {
      StartSetClickEquipItem();
      return;
    }
  }
}

void MirelDyeingPanel::StartSetClickEquipItem() {
  UIDyeingPanel* screen = UIDyeingPanel::GetDefault();
  if (!screen) return;
  // Ends the wait for an item touched earlier, so that only the last touch reaches OnModelReady.
  screen->StopRoutine(_setClickEquipItemRoutine);
  _setClickEquipItemRoutine = screen->StartRoutine(_SetClickEquipItem(weak_from_this()));
}

// Waits frame by frame for an actor in the view, then for a running view switch to load, then for
// the created model. It works through the weak pointer and never through this, because the
// controller can be destroyed between two frames. The pointer is a by-value parameter and lives in
// the coroutine's frame, so the lambda may refer to it after each wait.
engine::Routine MirelDyeingPanel::_SetClickEquipItem(std::weak_ptr<MirelDyeingPanel> self) {
  // The screen hosts this routine, so it ends with the screen; the
  // controller may still go first.
  const std::function<UIActorModelViewPanel*()> view = [&self]() -> UIActorModelViewPanel* {
    if (self.expired()) return nullptr;
    UIDyeingPanel* screen = UIDyeingPanel::GetDefault();
    return screen ? screen->ModelViewPanel() : nullptr;
  };
  while (!view() || view()->Actor() == 0) co_await engine::NextFrame();
  while (!self.expired() && self.lock()->_isLoadingModel) co_await engine::NextFrame();
  // The screen, its actor or the controller may have gone during the waits, so nothing found
  // earlier is relied on.
  if (!view() || view()->Actor() == 0) co_return;
  while (view() && view()->Actor() != 0 && !view()->IsCreatedModel()) co_await engine::NextFrame();
  // The loop above ends either with a created model or with the view or actor gone; this check
  // tells the two apart.
  if (!view() || view()->Actor() == 0) co_return;
  if (auto me = self.lock()) me->OnModelReady(view()->Actor());
}

void MirelDyeingPanel::OnModelReady(std::int64_t actorId) {
  // The slot may have been turned off while the routine was waiting.
  if (!_curSelectedInvenItem) return;
  const auto row = GameItemData::Find(_curSelectedInvenItem->Key());
  if (!row) return;
  _itemType = row->equipItemType;
  const std::optional<int> count = ActorPresentationFace::Get().GetDyeCount(actorId, _itemType);
  if (!count) return;
  _dyeActor = actorId;
  _dyePartCount = *count;
  ItemDyeAttribute& state = FindOrAddDyeAttribute(*_curSelectedInvenItem, actorId, _itemType);
  // The part buttons get the applied colours; pending ones are held apart in changePartsDyeArray.
  std::vector<engine::Color> colors(state.setOnColorArray.begin(), state.setOnColorArray.end());
  UIDyeingPanel* screen = UIDyeingPanel::GetDefault();
  if (UIDyeingSelectPartsPanel* parts = screen ? screen->DyeingSelectPartsPanel() : nullptr) {
    parts->Show(_dyePartCount, colors);
  }
}

// Looks the state up by item id, so two items with the same key keep separate changes. A known
// state keeps its pending changes and only takes the new actor id. The reference holds until the
// list next grows or is cleared.
ItemDyeAttribute& MirelDyeingPanel::FindOrAddDyeAttribute(const KVNFCopyClass::InvenItem& item, std::int64_t actorId,
                                                          int itemType) {
  for (std::size_t i = 0; i < _lstItemDyeAttribute.size(); ++i) {
    if (_lstItemDyeAttribute[i].itemid != item.Id()) continue;
    _lstItemDyeAttribute[i].actorId = actorId;
    _curItemDyeAttribute = static_cast<int>(i);
    return _lstItemDyeAttribute[i];
  }
  ItemDyeAttribute state;
  state.itemType = itemType;
  state.itemid = item.Id();
  state.actorId = actorId;
  const auto& stored = item.record().item().color();
  for (int i = 0; i < _MAX_DYE_COUNT; ++i) {
    // The record may store fewer than three colours, and a missing one counts as status 0. A
    // stored 0xFF000001 gives status 1 and red.
    const int status = i < stored.size() ? MirelHelper::UInt32ToAInt(stored.Get(i)) : 0;
    if (status != 0) {
      state.setOnColorArray[i] = MirelHelper::UInt32ToColor(stored.Get(i));
      state.setOnColorStateArray[i] = status;
    } else {
      // A part with status 0 takes its colour from the model, whatever the record's other bytes
      // say, so that cancelling can repaint the real default.
      state.setOnColorArray[i] = ActorPresentationFace::Get().GetDefaultDyeByOrder(actorId, itemType, i);
      state.setOnColorStateArray[i] = 0;
    }
  }
  _lstItemDyeAttribute.push_back(std::move(state));
  _curItemDyeAttribute = static_cast<int>(_lstItemDyeAttribute.size()) - 1;
  return _lstItemDyeAttribute.back();
}

void MirelDyeingPanel::OnClickColorParts(int index) {
  // The list must be made first, because the pending change below is selected by its index in that
  // list. Touching the part already selected keeps the list as it is.
  if (index != _selectColorPartsIndex) SetColorList(index);
  if (_curItemDyeAttribute < 0 || index < 0 || index >= _MAX_DYE_COUNT) return;
  const ChangePartsDye& change = _lstItemDyeAttribute[_curItemDyeAttribute].changePartsDyeArray[index];
  if (!change.IsPending()) return;
  UIDyeingPanel* screen = UIDyeingPanel::GetDefault();
  if (UIDyeingColorPickPanel* colors = screen ? screen->DyeingColorPickPanel() : nullptr) {
    colors->SetForceColorPickItem(change.colorPickIndex);
  }
}

// Gives 0 for no item, a negative part or a part beyond the stored colours; 0 reads as status 0,
// the default colour.
std::uint32_t MirelDyeingPanel::StoredValue(int partsIndex) const {
  if (!_curSelectedInvenItem || partsIndex < 0) return 0;
  const auto& stored = _curSelectedInvenItem->record().item().color();
  return partsIndex < stored.size() ? stored.Get(partsIndex) : 0;
}

// Builds the part's list with the default colour first and the table's rows after it. The current
// mark follows the colour stored in the item's record, not a pending change.
void MirelDyeingPanel::SetColorList(int partsIndex) {
  _selectColorPartsIndex = partsIndex;
  const std::uint32_t stored = StoredValue(partsIndex);
  const int status = MirelHelper::UInt32ToAInt(stored);
  const engine::Color storedColor = MirelHelper::UInt32ToColor(stored);
  _lstColorPickParam.clear();
  const engine::Color defaultColor =
      ActorPresentationFace::Get().GetDefaultDyeByOrder(_dyeActor, _itemType, partsIndex);
  ColorPickItemParam first;
  first.index = 0;
  // The text includes the alpha: a default of 0.2, 0.4, 0.6, 1 becomes #336699FF.
  first.hexColorCode = MirelHelper::ColorToHex(
      engine::Color32{Byte(defaultColor.r), Byte(defaultColor.g), Byte(defaultColor.b), Byte(defaultColor.a)}, true);
  first.targetColor = defaultColor;
  first.itemKey = _removeColorItemKey;
  first.itemCount = _removeColorItemCount;
  first.isDefaultColor = true;
  first.isSetOnColor = status == 0;
  _lstColorPickParam.push_back(first);
  // Counts listed rows only, so an entry's index is also its position in _lstColorPickParam, which
  // OnClickColorPick relies on. Rows default, red, blue, rainbow give red 1, blue 2 and the
  // palette 3.
  int index = 1;
  for (const DyeData& row : DyeData::Cached()) {
    if (row.hexColorCode == DyeData::kDefaultCode) continue;
    ColorPickItemParam entry;
    entry.index = index++;
    entry.hexColorCode = row.hexColorCode;
    entry.itemKey = row.needItemKey;
    entry.itemCount = row.needItemCount;
    if (row.hexColorCode == DyeData::kPaletteCode) {
      entry.isPaletteIcon = true;
      // The palette has no fixed colour to compare, so the status alone marks it as current.
      entry.isSetOnColor = status == static_cast<int>(ColorStatus::PALLETE);
    } else {
      entry.targetColor = MirelUtil::ToColor(row.hexColorCode);
      // The status must match too: a red mixed in the palette marks the palette entry and not the
      // table's red.
      entry.isSetOnColor = status == static_cast<int>(ColorStatus::COLOR_PICK) && SameRgb(storedColor, entry.targetColor);
    }
    _lstColorPickParam.push_back(std::move(entry));
  }
  UIDyeingPanel* screen = UIDyeingPanel::GetDefault();
  if (UIDyeingColorPickPanel* colors = screen ? screen->DyeingColorPickPanel() : nullptr) {
    colors->UnCheck();
    colors->MakeColorList(_lstColorPickParam);
  }
}

// Records or drops the pending change of the selected part, repaints that part on the model and
// renews the costs. Without a current item state or a valid part it does nothing.
void MirelDyeingPanel::OnClickColorPick(int colorPickIndex, engine::Color targetColor, ColorStatus targetColorStatus,
                                        bool isUnSelect) {
  const int part = _selectColorPartsIndex;
  if (_curItemDyeAttribute < 0 || part < 0 || part >= _MAX_DYE_COUNT) return;
  ItemDyeAttribute& state = _lstItemDyeAttribute[_curItemDyeAttribute];
  ChangePartsDye& change = state.changePartsDyeArray[part];
  // What the part goes back to when its choice is dropped; a default part carries status 0 here.
  const engine::Color applied = WithStatus(state.setOnColorArray[part], state.setOnColorStateArray[part]);
  ActorPresentationFace& presentation = ActorPresentationFace::Get();
  if (isUnSelect) {
    change.Clear();
    presentation.SetDyeByArrayIndex(state.actorId, state.itemType, part, applied);
  } else {
    const int appliedStatus = state.setOnColorStateArray[part];
    // Picking a table colour with the RGB already applied, or the default on a default part,
    // changes nothing. A palette colour always counts as a change, even with the same RGB.
    const bool noChange =
        (targetColorStatus == ColorStatus::COLOR_PICK && appliedStatus != 0 &&
         SameRgb(state.setOnColorArray[part], targetColor)) ||
        (targetColorStatus == ColorStatus::EMPTY && appliedStatus == 0);
    if (noChange) {
      // Also removes an earlier choice: on a red part, picking blue and then red leaves nothing
      // pending and nothing to pay.
      change.Clear();
    } else {
      const ColorPickItemParam* entry = colorPickIndex >= 0 && colorPickIndex < static_cast<int>(_lstColorPickParam.size())
                                            ? &_lstColorPickParam[colorPickIndex]
                                            : nullptr;
      // This index is what makes the change pending, and it later selects the entry again when the
      // player returns to the part.
      change.colorPickIndex = colorPickIndex;
      change.dyeItemKey = entry ? entry->itemKey : 0;
      change.dyeItemCount = entry ? entry->itemCount : 0;
      change.hasDyeItemCount = static_cast<int>(ItemsFace::Get().GetHaveInvenItemTotalCount(change.dyeItemKey));
      change.dyeItemData = GameItemData::Find(change.dyeItemKey);
      change.targetColor = WithStatus(targetColor, static_cast<int>(targetColorStatus));
    }
    // Painted even when nothing changes, because the model may still show an earlier pending
    // colour.
    presentation.SetDyeByArrayIndex(state.actorId, state.itemType, part,
                                    WithStatus(targetColor, static_cast<int>(targetColorStatus)));
  }
  MakeCostList();
}

void MirelDyeingPanel::MakeCostList() {
  UIDyeingPanel* screen = UIDyeingPanel::GetDefault();
  if (UIDyeingColorPickPanel* colors = screen ? screen->DyeingColorPickPanel() : nullptr) {
    // Passes the states of all touched items, so the costs cover more than the item now selected.
    colors->MakeCostList(_lstItemDyeAttribute);
  }
}

void MirelDyeingPanel::ClearCostList() {
  UIDyeingPanel* screen = UIDyeingPanel::GetDefault();
  if (UIDyeingColorPickPanel* colors = screen ? screen->DyeingColorPickPanel() : nullptr) colors->MakeCostList({});
}

// Repaints and clears only the pending parts. The states and the selection stay, so the player can
// go on picking.
void MirelDyeingPanel::OnClickCancelBtn() {
  if (_lstItemDyeAttribute.empty()) return;
  ActorPresentationFace& presentation = ActorPresentationFace::Get();
  for (ItemDyeAttribute& state : _lstItemDyeAttribute) {
    for (int i = 0; i < _MAX_DYE_COUNT; ++i) {
      ChangePartsDye& change = state.changePartsDyeArray[i];
      if (!change.IsPending()) continue;
      presentation.SetDyeByArrayIndex(state.actorId, state.itemType, i,
                                      WithStatus(state.setOnColorArray[i], state.setOnColorStateArray[i]));
      change.Clear();
    }
  }
  ClearCostList();
}

// Collects a colour value per part for each item with a pending change, then sends them all in one
// request.
void MirelDyeingPanel::OnClickDyeBtn() {
  _lstReqData.clear();
  for (const ItemDyeAttribute& state : _lstItemDyeAttribute) {
    if (!state.HasPending()) continue;
    ReqChangeColorItemData data;
    data.itemId = state.itemid;
    for (int i = 0; i < _MAX_DYE_COUNT; ++i) {
      const ChangePartsDye& change = state.changePartsDyeArray[i];
      if (change.IsPending()) {
        // A pending return to the default keeps its RGB with status 0: 0.2, 0.4, 0.6 packs to
        // 0x33669900, which differs from the 0 of an untouched default part.
        data.targetColorArray[i] = MirelHelper::ColorToUInt32(change.targetColor);
      } else if (state.setOnColorStateArray[i] != 0) {
        // An unchanged dyed part is sent with its present colour, since a 0 in its place would
        // read as the default. With red applied on part 1 and blue pending on part 2, the values
        // are 0, 0xFF000001, 0x0000FF01.
        data.targetColorArray[i] =
            MirelHelper::ColorToUInt32(WithStatus(state.setOnColorArray[i], state.setOnColorStateArray[i]));
      }
    }
    _lstReqData.push_back(data);
  }
  if (_lstReqData.empty()) return;
  ItemsFace& items = ItemsFace::Get();
  ItemChangeRequest req(Define::Inventory::ChangeAction::Dye, 0);
  req.invenType = 0;
  for (const ReqChangeColorItemData& data : _lstReqData) {
    // The request has a single inventory type, taken from the first item whose lookup gives one.
    req.invenType = items.GetInvenTypeByItemId(data.itemId);
    if (req.invenType != 0) break;
  }
  for (const ReqChangeColorItemData& data : _lstReqData) {
    // Cuts zeros from the end only, because a value's position is its part index: 0, 0x33669900, 0
    // is sent as two values, with the leading 0 kept.
    int last = _MAX_DYE_COUNT;
    while (last > 0 && data.targetColorArray[last - 1] == 0) --last;
    req.dyes.push_back({data.itemId, std::vector<std::uint32_t>(data.targetColorArray.begin(),
                                                                data.targetColorArray.begin() + last)});
  }
  // The answer may arrive after the controller has gone, and is then dropped.
  std::weak_ptr<MirelDyeingPanel> self = weak_from_this();
  items.SendItemChange(
      req,
      [self](const KVNF::sc_management_item_change_res& res) {
        if (auto me = self.lock()) me->OnResponseChangeDyeColor(res);
      },
      true);
}

void MirelDyeingPanel::OnResponseChangeDyeColor(const KVNF::sc_management_item_change_res& res) {
  engine::Log::Info(kTag, "OnResponseChangeDyeColor - result : {}", res.result());
  // A refused request leaves the pending changes and their costs in place, so Dye can be pressed
  // again.
  if (res.result() != 0) return;
  // The applied colours in these states are now out of date. PickItem below starts the routine
  // that makes a new state from the item's record; until it has run, the index of -1 makes
  // OnClickColorPick ignore touches.
  _lstItemDyeAttribute.clear();
  _curItemDyeAttribute = -1;
  ClearCostList();
  const int selected = _selectColorPartsIndex;
  if (_curSelectedInvenItem) {
    // The bag's record of the item carries its new colours.
    const std::int32_t invenType = ItemsFace::Get().GetInvenTypeByItemId(_curSelectedInvenItem->Id());
    if (auto fresh = ItemsFace::Get().GetItem(invenType, _curSelectedInvenItem->Id())) {
      auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
      copy->CopyEx(*fresh);
      // Replaced before PickItem and SetColorList, which both lead to reading the stored colours
      // from this item. If the bag no longer gives the item, the earlier copy stays.
      _curSelectedInvenItem = copy;
    }
    PickItem();
  }
  if (selected >= 0) SetColorList(selected);
  HudFace::Get().OpenTopMessageByKey("dye_finish");
}

// Forgets the changes without repainting the model, as its caller goes on to load the model for
// the chosen view.
void MirelDyeingPanel::DropPending(std::vector<ItemDyeAttribute>& states) {
  for (ItemDyeAttribute& state : states) {
    for (ChangePartsDye& change : state.changePartsDyeArray) change.Clear();
  }
}

// Answers true once the view may change and false if the player keeps the present one. With a
// change pending on any touched item, the answer waits for the message box.
void MirelDyeingPanel::CheckChangeLoadParts(int mode, std::function<void(bool)> answer) {
  bool pending = false;
  for (const ItemDyeAttribute& state : _lstItemDyeAttribute) pending = pending || state.HasPending();
  if (!pending) {
    ContinueLoadParts(mode, answer);
    return;
  }
  std::weak_ptr<MirelDyeingPanel> self = weak_from_this();
  UIFrameworkFace::MessageBox box;
  box.text = StringsFace::Text("dye_tab_change_popup_desc");
  // Mode and answer are captured by value, because the box is answered after this call has
  // returned.
  box.onConfirm = [self, mode, answer] {
    auto me = self.lock();
    if (!me) return;
    DropPending(me->_lstItemDyeAttribute);
    me->ClearCostList();
    me->ContinueLoadParts(mode, answer);
  };
  box.onCancel = [answer] {
    if (answer) answer(false);
  };
  UIFrameworkFace::Get().Show(std::move(box));
}

void MirelDyeingPanel::ContinueLoadParts(int mode, const std::function<void(bool)>& answer) {
  // Set before the load starts, so that a load finishing within ShowModel can still clear it.
  // While it is set, the routine of a touched item waits instead of using the model being
  // replaced.
  _isLoadingModel = true;
  if (ActorsFace::Get().HasControlActor()) {
    // From here on PickItem looks for touched items in the new view's list.
    _equipmentMode = mode;
    std::weak_ptr<MirelDyeingPanel> self = weak_from_this();
    ShowModel(mode, [self] {
      if (auto me = self.lock()) me->_isLoadingModel = false;
    });
  }
  // Does not wait for the model: the view switches at once while the load may still be running.
  if (answer) answer(true);
}
