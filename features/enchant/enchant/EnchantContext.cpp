/*
 * Keeps the selection for enchanting several items at once, adds up what it costs to bring them to
 * a target level, and tracks the budget while a run goes level by level. Adding or removing an
 * item, or changing the target, rebuilds the totals from the enchant table and the owned counts. A
 * run first copies the totals into a budget with SetStartMultiEnchantRemainItems; then, for each
 * level, SetEnoughEnchantCurLvNeedItem lists and checks the needs and SetSpentMultipleEnchantItem
 * takes that list off the budget. The order matters, since each step reads what the one before it
 * stored.
 */
#include "features/enchant/enchant/EnchantContext.h"

#include <algorithm>
#include <limits>

#include "data/rows/GameItemEnchantData.h"
#include "engine/core/Log.h"
#include "net/session/model/DEZExtensions.h"
#include "services/HudFace.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"

namespace {

constexpr const char* kTag = "Enchant";
constexpr std::int32_t kEnchantContextEnableEnchant = 2;
using Define::Inventory::kCharInven;
// An item above this level has no step left to enchant.
constexpr int kLastEnchantableLevel = 14;

// Costs are looked up by the level an item is going to, not the one it has: an item at 4 uses the
// row for 5.
int NextLevelOf(const KVNFCopyClass::InvenItem& item) { return item.elv() + 1; }

}  // namespace

// ------------------------------------------------------------ queries

bool EnchantContext::IsEnchantAbleItemSort(const GameItemData& row) {
  return row.IsWeaponSort() || row.IsArmorSort() || row.IsAccessorySort() || row.IsOrbSort();
}

bool EnchantContext::IsCheckVisibleItemIcon(const KVNFCopyClass::InvenItem* item) {
  if (!item) return false;
  const std::shared_ptr<const GameItemData> row = item->itemData();
  return row && IsEnchantAbleItemSort(*row);
}

bool EnchantContext::IsCanEnchantItem(const KVNFCopyClass::InvenItem& item) {
  if (DEZExtensions::IsEnable(item.record(), kEnchantContextEnableEnchant)) return true;
  // A refusal also opens a message, so this is more than a plain query. A refused item at level 7
  // gets the maximum-level text, one at level 0 the general one.
  HudFace::Get().OpenTopMessageByKey(item.elv() > 0 ? "enchant_impossible_max_level" : "enchant_impossible");
  return false;
}

void EnchantContext::NotifyItemListChanged() {
  // The event is raised on the default context, and just while IsDefault() holds.
  if (IsDefault()) getDefault()->ItemListChanged.Invoke();
}

void EnchantContext::NotifyResultClosed() {
  if (IsDefault()) getDefault()->ResultClosed.Invoke();
}

bool EnchantContext::IsContainEnchantItem(std::int64_t itemID) const {
  if (itemID == AttachedEnchantItemID1 || itemID == AttachedEnchantItemID2) return true;
  return std::any_of(multiEnchantItems_.begin(), multiEnchantItems_.end(),
                     [itemID](const Item& item) { return item && item->Id() == itemID; });
}

// ---------------------------------------------------------- selection

void EnchantContext::AddMultiEnchantItem(const Item& item) {
  // An item that is already selected is ignored, so its cost is not counted twice.
  if (std::find(multiEnchantItems_.begin(), multiEnchantItems_.end(), item) != multiEnchantItems_.end()) return;
  multiEnchantItems_.push_back(item);
  SetMultiEnchantTotalNeedItem();
}

void EnchantContext::RemoveMultiEnchantItem(const Item& item) {
  const auto it = std::find(multiEnchantItems_.begin(), multiEnchantItems_.end(), item);
  if (it == multiEnchantItems_.end()) return;
  multiEnchantItems_.erase(it);
  SetMultiEnchantTotalNeedItem();
}

bool EnchantContext::RemoveMultiEnchantItemByID(std::int64_t itemID) {
  const auto it = std::find_if(multiEnchantItems_.begin(), multiEnchantItems_.end(),
                               [itemID](const Item& item) { return item && item->Id() == itemID; });
  if (it == multiEnchantItems_.end()) return false;
  multiEnchantItems_.erase(it);
  SetMultiEnchantTotalNeedItem();
  return true;
}

void EnchantContext::ClearMultiEnchantItems() {
  multiEnchantItems_.clear();
  multiEnchantTotalNeedItems_.clear();
  IsDirtyMultiTotalNeedItems = true;
  // Clearing leaves 0 here, while a recount with nothing selected gives 1. The target level is not
  // touched.
  startMultiEnchantLevel_ = 0;
  IsDestroyableOnEnchant = false;
}

void EnchantContext::Clear(EnchantType type) {
  if (type == EnchantType::SINGLE) AttachedEnchantItemID1 = 0;
  if (type == EnchantType::MULTI) ClearMultiEnchantItems();
}

bool EnchantContext::DeleteMultiEnchantItemsIfNotExist() {
  bool removed = false;
  // Walking from the back makes erasing simple: with A, B, C and B gone, erase returns the place
  // of C and the next step back lands on A, so nothing is skipped.
  for (auto it = multiEnchantItems_.end(); it != multiEnchantItems_.begin();) {
    --it;
    const Item& item = *it;
    // Null entries go too, as do items with no step left: level 14 stays, level 15 is removed.
    const bool gone = !item || !ItemsFace::Get().GetItem(kCharInven, item->Id()) || item->elv() > kLastEnchantableLevel;
    if (!gone) continue;
    // The reference to the entry must not be used after this erase.
    it = multiEnchantItems_.erase(it);
    removed = true;
  }
  return removed;
}

void EnchantContext::RefreshMultiEnchantItems() {
  for (const Item& item : multiEnchantItems_) {
    if (!item) continue;
    // The selected object stays in the list and is updated in place from the inventory. Items no
    // longer found there keep their old values, and the totals are not recounted here.
    if (const std::shared_ptr<KVNF::InvenItem> now = ItemsFace::Get().GetItem(kCharInven, item->Id())) item->CopyEx(*now);
  }
}

int EnchantContext::LowestNextLevel() const {
  // This value comes back unchanged when there is no item to compare, so callers handle an empty
  // selection themselves.
  int lowest = std::numeric_limits<int>::max();
  for (const Item& item : multiEnchantItems_) {
    if (item) lowest = std::min(lowest, NextLevelOf(*item));
  }
  return lowest;
}

bool EnchantContext::SetMutiEnchantItemLowestLevel() {
  const int lowest = multiEnchantItems_.empty() ? 1 : LowestNextLevel();
  // When even the lowest item would have to go past the highest target, the target stays as it was
  // and the caller gets false.
  if (lowest > MAX_MULTI_ENCHANT_TARGET_COUNT) return false;
  // The target is raised but never lowered here: if the lowest item is at 5, a target of 3 becomes
  // 6, while a target of 8 stays.
  if (multiEnchantTargetLevel_ >= lowest) return true;
  SetMultiEnchantTargetLevel(lowest);
  return true;
}

// ------------------------------------------------------- target level

int EnchantContext::StoreTargetLevel(int level) {
  const int clamped = std::clamp(level, 1, MAX_MULTI_ENCHANT_TARGET_COUNT);
  // A recount looks up a row for each item and level, so it is skipped when clamping leaves the
  // level unchanged, as when stepping up at the maximum. The returned value is the level really in
  // force.
  if (clamped != multiEnchantTargetLevel_) {
    multiEnchantTargetLevel_ = clamped;
    SetMultiEnchantTotalNeedItem();
  }
  return multiEnchantTargetLevel_;
}

void EnchantContext::SetMultiEnchantTargetLevel(int level) { StoreTargetLevel(level); }

int EnchantContext::AddMultiEnchantTargetLevel() { return StoreTargetLevel(multiEnchantTargetLevel_ + 1); }

int EnchantContext::RemoveMultiEnchantTargetLevel() { return StoreTargetLevel(multiEnchantTargetLevel_ - 1); }

int EnchantContext::MaxMultiEnchantTargetLevel() { return StoreTargetLevel(MAX_MULTI_ENCHANT_TARGET_COUNT); }

int EnchantContext::MinMultiEnchantTargetLevel() { return StoreTargetLevel(1); }

// ------------------------------------------------------------- totals

template <class Add>
bool EnchantContext::ForEachNeedOf(const KVNFCopyClass::InvenItem& item, int lv, Add add) {
  const std::shared_ptr<GameItemEnchantData> row =
      GameItemEnchantData::FindSingle(NullableString(item.sort()), item.tier(), lv, item.rarity());
  if (!row) {
    engine::Log::Error(kTag, "EnchantData not found for item: {0}, tier: {1}, elv: {2}, rarity: {3}", item.sort(),
                       item.tier(), lv, item.rarity());
    return false;
  }
  // The shared row is overwritten by the next lookup: read it out at once.
  const bool destroys = row->Enchant_destroy > 0;
  const std::pair<std::int32_t, std::int64_t> needs[] = {{kGoldKey, row->price},
                                                         {row->stuff1, row->stuff1_value},
                                                         {row->stuff2, row->stuff2_value},
                                                         {row->stuff3, row->stuff3_value}};
  // The flag is raised here and not lowered, so one destroying step among the visited ones is
  // enough; SetMultiEnchantTotalNeedItem resets it before counting.
  if (destroys) IsDestroyableOnEnchant = true;
  // Gold is passed on even at a price of 0, so a found row yields at least one need. Material
  // slots with a key of 0 or less are unused and skipped.
  add(needs[0].first, needs[0].second);
  for (int i = 1; i < 4; ++i) {
    if (needs[i].first > 0) add(needs[i].first, needs[i].second);
  }
  return true;
}

void EnchantContext::SetMultiEnchantTotalNeedItem() {
  IsDestroyableOnEnchant = false;
  IsDirtyMultiTotalNeedItems = true;
  multiEnchantTotalNeedItems_.clear();
  // Starting from the largest int lets the first item's next level replace it; an empty selection
  // starts at 1 instead.
  startMultiEnchantLevel_ = multiEnchantItems_.empty() ? 1 : std::numeric_limits<int>::max();
  for (const Item& item : multiEnchantItems_) {
    if (!item) continue;
    const int next = NextLevelOf(*item);
    if (next < StartMultiEnchantLevel() || startMultiEnchantLevel_ == 0) startMultiEnchantLevel_ = next;
    const int target = multiEnchantTargetLevel_;
    // An item at 3 with target 5 adds the rows for 4 and 5. One whose next level is already above
    // the target adds nothing, and a missing row is logged and left out of the sum.
    for (int lv = next; lv <= target; ++lv) {
      ForEachNeedOf(*item, lv, [this](std::int32_t key, std::int64_t amount) {
        AddOrUpdateEnchantNeedItem(multiEnchantTotalNeedItems_, key, amount, ItemsFace::Get().GetHaveInvenItemCount(key));
      });
    }
  }
  // Still the largest int means that all entries were null, which is treated like an empty
  // selection.
  if (startMultiEnchantLevel_ == std::numeric_limits<int>::max()) startMultiEnchantLevel_ = 1;
  // Sorting by key keeps the order of the list independent of the order in which items were
  // selected.
  std::sort(multiEnchantTotalNeedItems_.begin(), multiEnchantTotalNeedItems_.end(),
            [](const EnchantItemNeed& a, const EnchantItemNeed& b) { return a.itemKey < b.itemKey; });
}

void EnchantContext::AddOrUpdateEnchantNeedItem(std::vector<EnchantItemNeed>& list, std::int32_t key,
                                                std::int64_t amount, std::int64_t available) {
  const auto it = std::find_if(list.begin(), list.end(), [key](const EnchantItemNeed& n) { return n.itemKey == key; });
  if (it != list.end()) {
    it->amount += amount;
    // Enough is judged again on the grown sum: with 5 owned, a need of 3 passes, but a second 3
    // makes it 6 and the entry falls short.
    it->hasEnoughItems = available >= it->amount;
    return;
  }
  list.push_back({key, amount, available >= amount});
}

bool EnchantContext::IsCanMultiEnchant() const {
  // Empty totals have to be refused here, because all_of is true for an empty list. They occur,
  // for instance, when the selected items are already at or above the target.
  if (multiEnchantItems_.empty() || multiEnchantTotalNeedItems_.empty()) return false;
  return std::all_of(multiEnchantTotalNeedItems_.begin(), multiEnchantTotalNeedItems_.end(),
                     [](const EnchantItemNeed& n) { return n.hasEnoughItems; });
}

// ---------------------------------------------------------------- run

int EnchantContext::GetMultiEnchantTargetLowLevel() const {
  return multiEnchantItems_.empty() ? 0 : LowestNextLevel();
}

std::unique_ptr<std::vector<EnchantContext::Item>> EnchantContext::GetMultiEnchantTargetItemsByEnchantLV(
    int targetElv) const {
  // A level below 1 gives null, while a valid level that no item is heading for gives an empty
  // list, so callers must tell the two apart.
  if (targetElv < 1) {
    engine::Log::Error(kTag, "Invalid targetElv: {}", targetElv);
    return nullptr;
  }
  auto items = std::make_unique<std::vector<Item>>();
  for (const Item& item : multiEnchantItems_) {
    if (item && NextLevelOf(*item) == targetElv) items->push_back(item);
  }
  return items;
}

void EnchantContext::SetStartMultiEnchantRemainItems() {
  RemainMultipleEnchantItems.clear();
  // The budget is what the run was planned to cost, not what the player owns.
  for (const EnchantItemNeed& need : multiEnchantTotalNeedItems_) RemainMultipleEnchantItems[need.itemKey] += need.amount;
}

bool EnchantContext::SetEnoughEnchantCurLvNeedItem(int targetElv) {
  targetMultipleEnchantLvNeedItems.clear();
  for (const Item& item : multiEnchantItems_) {
    // Just the items about to step to this level count: for 5, those now at 4. With none, the list
    // stays empty and the check passes.
    if (!item || NextLevelOf(*item) != targetElv) continue;
    ForEachNeedOf(*item, targetElv, [this](std::int32_t key, std::int64_t amount) { AddEnchantLvNeedItem(key, amount); });
  }
  return std::all_of(targetMultipleEnchantLvNeedItems.begin(), targetMultipleEnchantLvNeedItems.end(),
                     [](const EnchantItemNeed& n) { return n.hasEnoughItems; });
}

void EnchantContext::AddEnchantLvNeedItem(std::int32_t key, std::int64_t amount) {
  // A level of a run is checked against what is left of the run's budget.
  const auto budget = RemainMultipleEnchantItems.find(key);
  // A key that was not in the planned totals has nothing left, so a positive amount of it is
  // short.
  const std::int64_t remaining = budget == RemainMultipleEnchantItems.end() ? 0 : budget->second;
  AddOrUpdateEnchantNeedItem(targetMultipleEnchantLvNeedItems, key, amount, remaining);
}

void EnchantContext::SetSpentMultipleEnchantItem() {
  for (const EnchantItemNeed& need : targetMultipleEnchantLvNeedItems) {
    const auto budget = RemainMultipleEnchantItems.find(need.itemKey);
    // A budget of 500 less a need of 300 leaves 200, and it stops at 0 rather than going negative.
    // Calling this twice for one level would take the needs off twice.
    if (budget != RemainMultipleEnchantItems.end()) budget->second = std::max<std::int64_t>(budget->second - need.amount, 0);
  }
}

bool EnchantContext::IsEnoughEnchantCurLvNeedItemByKey(std::int32_t key) const {
  const auto& list = targetMultipleEnchantLvNeedItems;
  const auto it = std::find_if(list.begin(), list.end(), [key](const EnchantItemNeed& n) { return n.itemKey == key; });
  // A key that the current level does not need counts as enough.
  return it == list.end() || it->hasEnoughItems;
}

int EnchantContext::GetMultiEnchantState(std::int64_t itemId) const {
  const auto it = multiEnchantItemState_.find(itemId);
  // No recorded state is reported as -1.
  return it == multiEnchantItemState_.end() ? -1 : it->second;
}
