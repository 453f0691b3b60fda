/*
 * Holds the state of a costume fusion: the chosen costumes, a taken flag per slot, the fusion row
 * found for slot 0 and the extra material that row asks for. Filling or emptying a slot runs
 * RefreshFusionData(), which keeps row and material in step with slot 0, and the queries for the
 * screens read the result. A slot can be flagged without holding an item, which is how the
 * material's slot is reserved. Mileage fusions use no slots and take their cost from two rows of
 * their own.
 */
#include "features/enchant/fusion/FusionCostumeControlContext.h"

#include "core/MirelHelper.h"
#include "data/rows/GameItemData.h"
#include "engine/core/Log.h"
#include "net/session/model/DEZExtensions.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "util/CompositeFormat.h"

using Define::Inventory::kCostumeInven;

namespace {

constexpr const char* kFusionCostumeControlContextTag = "Fusion";

std::shared_ptr<const GameItemData> RowOf(const FusionCostumeControlContext::Item& item) {
  return item ? GameItemData::Find(item->item().key()) : nullptr;
}

std::int64_t FusionCostumeControlContextOwned(int key) { return key > 0 ? ItemsFace::Get().GetHaveInvenItemCount(key) : 0; }

}  // namespace

// Gives -1 for an empty slot or an item without a row, which ranks below every real rarity in
// comparisons such as the one with kUnique.
int FusionCostumeControlContext::ItemRarity(const Item& item) {
  std::shared_ptr<const GameItemData> row = RowOf(item);
  if (!row) return -1;
  const std::string rarity = row->rarity.str();
  return MirelHelper::GetRarityNumByRarityStr(&rarity);
}

// A legend fusion takes one costume and its material in slot 1; the other types use the layout of
// three slots with the material in slot 2. Slots already filled are not touched, and the row found
// for slot 0 is kept until that slot is emptied.
void FusionCostumeControlContext::SetSelectedFusionTryType(FusionTryType type) {
  _selectedFusionTryType = type;
  const bool legend = type == FusionTryType::LEGEND;
  _moveEffectShowCount = legend ? 2 : 3;
  _extraNeedItemSlotIndex = legend ? 1 : 2;
}

void FusionCostumeControlContext::SetExtraNeedItem(int key, int count) {
  // The old key is kept for one more call so that the screen can still tell which material was
  // dropped. Setting (0, 0) twice therefore clears both keys.
  _prevExtraNeedItemKey = _extraNeedItemKey;
  _extraNeedItemKey = key;
  _extraNeedItemCount = count;
}

void FusionCostumeControlContext::Clear() {
  FusionActionRes.Clear();
  SetExtraNeedItem(0, 0);
  SetSelectedFusionTryType(FusionTryType::NONE);
  _currentRegistedIndex = 0;
  // Slot 0 goes first, which drops the row. Each pass then finds slot 0 empty and clears the
  // material again, so the previous key is 0 too when the loop ends.
  for (int i = 0; i < kSlotCount; ++i) SetEmptyFusionSlotItem(i);
}

void FusionCostumeControlContext::SetEmptyFusionSlotItem(int index) {
  if (index < 0 || index >= kSlotCount) {
    engine::Log::Warning(kFusionCostumeControlContextTag, "[FUSION] SetEmptyFusionSlotItem() - Invalid index: {}", index);
    return;
  }
  _fusionTargetInvenItems[index].reset();
  _registerIndexActiveValue[index] = false;
  RefreshFusionData();
}

void FusionCostumeControlContext::SetRegisterIndexActiveValue(int index, bool value) {
  if (index < 0 || index >= kSlotCount) {
    engine::Log::Warning(kFusionCostumeControlContextTag, "[FUSION] SetRegisterIndexActiveValue() - Invalid index: {}", index);
    return;
  }
  _registerIndexActiveValue[index] = value;
}

// Goes by the flags and not by the items, so a slot reserved for the material is passed over.
// Returns -1 when no slot is free.
int FusionCostumeControlContext::GetPossibleRegisterIndex() const {
  for (int i = 0; i < kSlotCount; ++i) {
    if (!_registerIndexActiveValue[i]) return i;
  }
  return -1;
}

FusionCostumeControlContext::Item FusionCostumeControlContext::SlotItem(int index) const {
  return index >= 0 && index < kSlotCount ? _fusionTargetInvenItems[index] : nullptr;
}

bool FusionCostumeControlContext::IsSlotTaken(int index) const {
  return index >= 0 && index < kSlotCount && _registerIndexActiveValue[index];
}

FusionCostumeControlContext::Item FusionCostumeControlContext::GetCurrentRegistedFusionSlotItem() const {
  return SlotItem(_currentRegistedIndex);
}

void FusionCostumeControlContext::SetFusionSlotItem(std::int64_t itemId) {
  const int index = GetPossibleRegisterIndex();
  if (index < 0) {
    engine::Log::Warning(kFusionCostumeControlContextTag, "[FUSION] SetFusionSlotItem - No available slot");
    return;
  }
  // Set before the item is checked: after a failed lookup or a locked costume it points to the
  // slot that would have been filled.
  _currentRegistedIndex = index;
  Item item = ItemsFace::Get().GetItem(kCostumeInven, itemId);
  if (!item) {
    engine::Log::Warning(kFusionCostumeControlContextTag, "[FUSION] SetFusionSlotItem - GetItem returned null for itemId: {}", itemId);
    return;
  }
  if (DEZExtensions::GetLockState(*item) != 0) {
    UIFrameworkFace::Get().ShowNoticePopup(StringsFace::Get().Find2("Lock_UI_MSG2"));
    return;
  }
  _fusionTargetInvenItems[index] = std::move(item);
  _registerIndexActiveValue[index] = true;
  RefreshFusionData();
}

void FusionCostumeControlContext::RefreshFusionData() {
  // Each clearing moves the key before it on: once the screen has taken the
  // dropped material out, the previous key is 0 again and a later removal
  // takes no costume of the material's slot with it.
  if (!_fusionTargetInvenItems[0]) {
    _curFusionData.reset();
    SetExtraNeedItem(0, 0);
    return;
  }
  if (_curFusionData) return;  // found once per costume in slot 0
  std::shared_ptr<const GameItemData> row = RowOf(_fusionTargetInvenItems[0]);
  // Without a row nothing is kept, so the next change of a slot searches again.
  if (!row) return;
  std::shared_ptr<GameFusionData> data;
  // A legend fusion finds its row by item type, the others by the item's own key written as text.
  if (_selectedFusionTryType == FusionTryType::LEGEND) {
    if (!GameFusionData::TryGet(row->itemtype, data)) return;
    _curFusionData = data;
    SetExtraNeedItem(data->baseitemTypeValue01_02, data->baseitemTypeValue02_02);
    _registerIndexActiveValue[1] = true;
    return;
  }
  if (!GameFusionData::TryGet(NullableString(std::to_string(row->Key)), data)) return;
  _curFusionData = data;
  // Below unique no material is needed and all three slots take costumes. From unique on, slot 2
  // is flagged for the material, so a second costume in slot 1 completes the set.
  if (ItemRarity(_fusionTargetInvenItems[0]) < kUnique) {
    SetExtraNeedItem(0, 0);
    return;
  }
  SetExtraNeedItem(data->baseitemTypeValue01_03, data->baseitemTypeValue02_03);
  _registerIndexActiveValue[2] = true;
}

// Counts flags, not costumes: a single unique costume in slot 0 already gives 2, because the
// material's slot is flagged with it.
int FusionCostumeControlContext::RegistedItemCount() const {
  int count = 0;
  for (bool taken : _registerIndexActiveValue) count += taken ? 1 : 0;
  return count;
}

bool FusionCostumeControlContext::IsRegistedItem(std::int64_t itemId) const {
  for (const Item& item : _fusionTargetInvenItems) {
    if (item && item->item().id() == itemId) return true;
  }
  return false;
}

bool FusionCostumeControlContext::IsRegistedAllItems() const {
  // A legend fusion leaves slot 2 free, so its count stops at 2 and would never reach kSlotCount.
  if (_selectedFusionTryType == FusionTryType::LEGEND) return _registerIndexActiveValue[0] && _registerIndexActiveValue[1];
  return RegistedItemCount() == kSlotCount;
}

int FusionCostumeControlContext::SelectedItemRarity() const {
  for (const Item& item : _fusionTargetInvenItems) {
    // The first filled slot decides alone, even when its item has no row and the answer is -1.
    // SelectedItemType() differs here and goes on to the next slot.
    if (item) return ItemRarity(item);
  }
  return -1;
}

std::string FusionCostumeControlContext::SelectedItemType() const {
  for (const Item& item : _fusionTargetInvenItems) {
    if (std::shared_ptr<const GameItemData> row = RowOf(item)) return row->itemtype.str();
  }
  return {};
}

int FusionCostumeControlContext::CurrentSelectedItemRarity() const {
  switch (_selectedFusionTryType) {
    case FusionTryType::NORMAL:
    case FusionTryType::LEGEND: return SelectedItemRarity();
    case FusionTryType::MILEAGE: return _selectedMileageItemRarity;
    default: return -1;
  }
}

std::string FusionCostumeControlContext::MatchedItemTypeStr() const {
  if (_selectedFusionTryType == FusionTryType::LEGEND) {
    std::shared_ptr<const GameItemData> row = RowOf(_fusionTargetInvenItems[0]);
    return row ? row->itemTypeIcon.str() : std::string();
  }
  // Any two slots of the same type are enough, in the order 0-1, 0-2, 1-2. The result is the
  // type's icon name, or empty text without a match.
  for (int i = 0; i < kSlotCount; ++i) {
    std::shared_ptr<const GameItemData> a = RowOf(_fusionTargetInvenItems[i]);
    if (!a) continue;
    for (int j = i + 1; j < kSlotCount; ++j) {
      std::shared_ptr<const GameItemData> b = RowOf(_fusionTargetInvenItems[j]);
      if (b && a->itemtype == b->itemtype.str()) return a->itemTypeIcon.str();
    }
  }
  return {};
}

bool FusionCostumeControlContext::IsOnlyOneItemRegisted() const {
  // The count is compared with 0 and not with 1, because one unique costume already counts as 2
  // through the material's flag.
  return RegistedItemCount() > 0 && !IsMatchItemType() && _registerIndexActiveValue[0];
}

// The row holds a fraction: a rate of 0.25 gives 25. Without a row the chance reads 0.
float FusionCostumeControlContext::FusionSuccessPercent() const {
  return _curFusionData ? _curFusionData->rarityUpRate * 100.0f : 0.0f;
}

std::string FusionCostumeControlContext::RequiredCurrencyItemCountText() const {
  return _curFusionData ? CompositeFormat::Format("{0:N0}", {_curFusionData->itemCount}) : std::string();
}

bool FusionCostumeControlContext::IsCanCurrenyItem() const {
  return _curFusionData && FusionCostumeControlContextOwned(_curFusionData->requiredItemkey) >= _curFusionData->itemCount;
}

bool FusionCostumeControlContext::IsCanFusion() const {
  switch (_selectedFusionTryType) {
    case FusionTryType::NORMAL:
    case FusionTryType::LEGEND:
      // A material key of 0 means that none is asked for. The currency check also fails while no
      // row is found, so empty slots can never be fused.
      return (_extraNeedItemKey == 0 || FusionCostumeControlContextOwned(_extraNeedItemKey) >= _extraNeedItemCount) && IsCanCurrenyItem();
    case FusionTryType::MILEAGE: {
      // The cost lookup may load and keep its row on first use, so it is not const; the cast lets
      // this query share it.
      auto* self = const_cast<FusionCostumeControlContext*>(this);
      const int balanceKey = _selectedMileageItemRarity == kHero ? kCostumeHeroMileage : kCostumeUniqueMileage;
      return FusionCostumeControlContextOwned(balanceKey) >= self->GetRequireMileageItemCount(_selectedMileageItemRarity);
    }
    default: return false;
  }
}

// Each gauge's row is searched for once and then kept. Every rarity other than kUnique leads to
// the hero row.
const GameFusionData& FusionCostumeControlContext::MileageData(int rarity) {
  std::shared_ptr<GameFusionData>& data = rarity == kUnique ? _mileageUniqueData : _mileageHeroData;
  if (!data) data = GameFusionData::Find(NullableString(rarity == kUnique ? "cosmetic_mileage_1" : "cosmetic_mileage_2"));
  return *data;
}

int FusionCostumeControlContext::GetRequireMileageItemCount(int rarity) { return MileageData(rarity).baseitemTypeValue02_01; }

int FusionCostumeControlContext::CurrentMileageDataKey() {
  // Maps every rarity but hero to unique first. Passed on directly, an unset rarity such as -1
  // would end at the hero row in MileageData().
  return MileageData(_selectedMileageItemRarity == kHero ? kHero : kUnique).key;
}
