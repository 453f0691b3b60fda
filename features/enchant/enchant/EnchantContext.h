#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "data/rows/GameItemData.h"
#include "engine/core/Event.h"
#include "features/enchant/enchant/ItemChangeResCopyData.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "util/Default.h"

// The enchant window's shared state: the items attached on the single
// enchant and succession tabs (so that every item list can mark them), and
// the multi-level enchant's selection with its target level, the material
// and gold totals from each item's next level up to the target, and the
// budget a multi-level run spends level by level. The server decides every
// outcome; this only prepares requests and answers the screens. One
// instance, made on first use and dropped when the enchant window goes.
// Main thread only.
class EnchantContext : public Default<EnchantContext> {
 public:
  using Item = std::shared_ptr<KVNFCopyClass::InvenItem>;

  enum class EnchantType { NONE = 0, SINGLE = 1, MULTI = 2 };

  // What one item key adds up to; 101 is gold.
  struct EnchantItemNeed {
    std::int32_t itemKey = 0;
    std::int64_t amount = 0;
    bool hasEnoughItems = false;
  };

  static constexpr std::int32_t kGoldKey = 101;
  static constexpr int MAX_MULTI_ENCHANT_TARGET_COUNT = 15;
  // The state the multi-level run gives an item while it is enchanted.
  static constexpr int kEnchantingState = 100;

  // ---- queries of every enchant tab and of other screens ----
  static bool IsEnchantAbleItemSort(const GameItemData& row);
  static bool IsCheckVisibleItemIcon(const KVNFCopyClass::InvenItem* item);
  // False, with the top message saying why, when the server does not let
  // the item be enchanted.
  static bool IsCanEnchantItem(const KVNFCopyClass::InvenItem& item);
  bool IsContainEnchantItem(std::int64_t itemID) const;

  std::int64_t AttachedEnchantItemID1 = 0;
  std::int64_t AttachedEnchantItemID2 = 0;

  // ---- the window's item list ----
  // Fired whenever what the window's item list shows may have changed (an
  // attachment, a tab switch, a processed answer); the list observes it.
  engine::Event<> ItemListChanged;
  // Fires ItemListChanged of the live state; nothing once the window (and
  // with it the state) is gone.
  static void NotifyItemListChanged();

  // ---- what the tabs report to the window ----
  // The window observes these and passes them to the current tab.
  // A tab's clear button: every item attached to it goes.
  engine::Event<> AttachedItemsCleared;
  // The multi-level tab's strip gives one item back (its close button, its
  // tooltip's cancel).
  engine::Event<const KVNFCopyClass::InvenItem&> ItemDetachRequested;
  // The multi-level run's popup closed: the run is over.
  engine::Event<> MultiEnchantFinished;
  // The single enchant tab came into view.
  engine::Event<> SingleEnchantShown;

  // ---- the full-screen result screen ----
  // Successful answers that play on the window's full-screen result screen.
  // The window shows them; a tab whose event nothing listens to processes
  // the answer itself.
  engine::Event<const ItemChangeResCopyData&, const KVNFCopyClass::InvenItem&> EnchantResult;
  engine::Event<const ItemChangeResCopyData&, const KVNFCopyClass::InvenItem&, const KVNFCopyClass::InvenItem&>
      EnchantSuccessionResult;
  engine::Event<const ItemChangeResCopyData&, const KVNF::TextItem&, const KVNFCopyClass::InvenItem&>
      OptionSuccessionResult;
  // The result screen closed (at once when it could not be made): the tab
  // that announced the result observes it until then, and goes on.
  engine::Event<> ResultClosed;
  // Fires ResultClosed of the live state; nothing once the window is gone.
  static void NotifyResultClosed();

  // ---- the multi-level selection ----
  const std::vector<Item>& MultiEnchantItems() const { return multiEnchantItems_; }
  int AddMultiEnchantItemCount() const { return static_cast<int>(multiEnchantItems_.size()); }
  void AddMultiEnchantItem(const Item& item);
  void RemoveMultiEnchantItem(const Item& item);
  bool RemoveMultiEnchantItemByID(std::int64_t itemID);
  void ClearMultiEnchantItems();
  void Clear(EnchantType type);
  // Drops the items the bag no longer holds or that are at their top
  // level; true when any went. The caller rebuilds the totals.
  bool DeleteMultiEnchantItemsIfNotExist();
  // Takes each selected item again from the bag, with the level the server
  // gave it; an item the bag no longer holds keeps its copy.
  void RefreshMultiEnchantItems();
  // Raises the target to the selection's lowest next level; false when
  // that lies above the top level.
  bool SetMutiEnchantItemLowestLevel();

  int MultiEnchantTargetLevel() const { return multiEnchantTargetLevel_; }
  void SetMultiEnchantTargetLevel(int level);
  int AddMultiEnchantTargetLevel();
  int RemoveMultiEnchantTargetLevel();
  int MaxMultiEnchantTargetLevel();
  int MinMultiEnchantTargetLevel();

  void SetMultiEnchantTotalNeedItem();
  bool IsCanMultiEnchant() const;
  int StartMultiEnchantLevel() const { return multiEnchantItems_.empty() ? 1 : startMultiEnchantLevel_; }
  void SetStartMultiEnchantLevel(int level) { startMultiEnchantLevel_ = level; }
  const std::vector<EnchantItemNeed>& MultiEnchantTotalNeedItems() const { return multiEnchantTotalNeedItems_; }
  // The totals' entry `index`; none outside them.
  const EnchantItemNeed* MultiEnchantTotalNeedItemAt(int index) const {
    return index >= 0 && index < static_cast<int>(multiEnchantTotalNeedItems_.size())
               ? &multiEnchantTotalNeedItems_[static_cast<std::size_t>(index)]
               : nullptr;
  }
  bool IsDestroyableOnEnchant = false;
  bool IsDirtyMultiTotalNeedItems = false;

  // ---- the multi-level run ----
  int GetMultiEnchantTargetLowLevel() const;
  // Null (logged) for a level below 1.
  std::unique_ptr<std::vector<Item>> GetMultiEnchantTargetItemsByEnchantLV(int targetElv) const;
  void SetStartMultiEnchantRemainItems();
  bool SetEnoughEnchantCurLvNeedItem(int targetElv);
  bool IsEnoughEnchantCurLvNeedItemByKey(std::int32_t key) const;
  void SetSpentMultipleEnchantItem();
  std::vector<EnchantItemNeed> targetMultipleEnchantLvNeedItems;
  std::map<std::int32_t, std::int64_t> RemainMultipleEnchantItems;

  int GetMultiEnchantState(std::int64_t itemId) const;
  void SetMultiEnchantItemState(std::int64_t itemId, int state) { multiEnchantItemState_[itemId] = state; }
  void ClearMultiEnchantItemState() { multiEnchantItemState_.clear(); }

 private:
  // Calls `add(key, amount)` for the gold and each material of one enchant
  // step of the item to level `lv`; false (logged) without a rule row.
  template <class Add>
  bool ForEachNeedOf(const KVNFCopyClass::InvenItem& item, int lv, Add add);
  // Adds the amount to the key's entry; enough while `available` covers it.
  static void AddOrUpdateEnchantNeedItem(std::vector<EnchantItemNeed>& list, std::int32_t key, std::int64_t amount,
                                         std::int64_t available);
  void AddEnchantLvNeedItem(std::int32_t key, std::int64_t amount);
  int StoreTargetLevel(int level);
  int LowestNextLevel() const;

  std::vector<Item> multiEnchantItems_;
  std::map<std::int64_t, int> multiEnchantItemState_;
  int multiEnchantTargetLevel_ = 1;
  int startMultiEnchantLevel_ = 0;
  std::vector<EnchantItemNeed> multiEnchantTotalNeedItems_;
};
