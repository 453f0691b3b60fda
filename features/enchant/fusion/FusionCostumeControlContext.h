#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "data/rows/GameFusionData.h"
#include "net/connector/records/items.pb.h"

// The state of the costume and legend costume fusion tabs: the costumes
// registered in the three slots, the extra material the fusion row of the
// slot-0 costume demands (it takes a slot of its own), the kind of fusion
// chosen and the mileage gauge, and every rule the screens ask: whether
// everything is in place, whether the player can pay, the success chance.
// A normal fusion takes three costumes of rarity normal or magic, or two
// plus the extra material from unique up; a legend fusion one costume plus
// its extra material. Main thread only.
class FusionCostumeControlContext {
 public:
  enum class FusionTryType { NONE = -1, NORMAL = 0, MILEAGE = 1, LEGEND = 2 };
  // The fusion window's tabs; the tab index equals the value.
  enum class FusionTabType { Servant = 0, CostumeEquip = 1, CostumeEquip_Legend = 2 };
  static constexpr int kSlotCount = 3;
  static constexpr int kUnique = 3;
  static constexpr int kHero = 4;
  // The common-item keys of the costume mileage balances.
  static constexpr int kCostumeUniqueMileage = 159;
  static constexpr int kCostumeHeroMileage = 160;

  using Item = std::shared_ptr<KVNF::InvenItem>;

  // The rarity number of a costume by its item row; -1 without a row.
  static int ItemRarity(const Item& item);

  void Clear();
  void SetFusionSlotItem(std::int64_t itemId);
  void SetEmptyFusionSlotItem(int index);
  void SetRegisterIndexActiveValue(int index, bool value);
  int GetPossibleRegisterIndex() const;
  Item GetCurrentRegistedFusionSlotItem() const;
  int CurrentRegistedIndex() const { return _currentRegistedIndex; }
  // Something is registered, no two costumes match and slot 0 is taken.
  bool IsOnlyOneItemRegisted() const;
  Item SlotItem(int index) const;
  bool IsSlotTaken(int index) const;

  int RegistedItemCount() const;
  bool IsRegistedItem(std::int64_t itemId) const;
  bool IsRegistedAllItems() const;
  int SelectedItemRarity() const;
  std::string SelectedItemType() const;
  int CurrentSelectedItemRarity() const;
  std::string MatchedItemTypeStr() const;
  bool IsMatchItemType() const { return !MatchedItemTypeStr().empty(); }

  float FusionSuccessPercent() const;
  std::string RequiredCurrencyItemCountText() const;
  bool IsCanCurrenyItem() const;
  bool IsCanFusion() const;
  int GetRequireMileageItemCount(int rarity);
  int CurrentMileageDataKey();

  FusionTryType SelectedFusionTryType() const { return _selectedFusionTryType; }
  void SetSelectedFusionTryType(FusionTryType type);
  int SelectedMileageItemRarity() const { return _selectedMileageItemRarity; }
  void SetSelectedMileageItemRarity(int rarity) { _selectedMileageItemRarity = rarity; }
  int MoveEffectShowCount() const { return _moveEffectShowCount; }
  int ExtraNeedItemSlotIndex() const { return _extraNeedItemSlotIndex; }
  int ExtraNeedItemKey() const { return _extraNeedItemKey; }
  int ExtraNeedItemCount() const { return _extraNeedItemCount; }
  int PrevExtraNeedItemKey() const { return _prevExtraNeedItemKey; }
  const std::shared_ptr<GameFusionData>& CurFusionData() const { return _curFusionData; }

  bool IsSkipFusion = false;
  KVNF::sc_fusion_action_res FusionActionRes;

 private:
  void RefreshFusionData();
  void SetExtraNeedItem(int key, int count);
  const GameFusionData& MileageData(int rarity);

  std::array<bool, kSlotCount> _registerIndexActiveValue{};
  std::array<Item, kSlotCount> _fusionTargetInvenItems{};
  int _currentRegistedIndex = 0;
  FusionTryType _selectedFusionTryType = FusionTryType::NONE;
  int _selectedMileageItemRarity = kHero;
  int _moveEffectShowCount = 3;
  int _extraNeedItemSlotIndex = 2;
  int _prevExtraNeedItemKey = 0;
  int _extraNeedItemKey = 0;
  int _extraNeedItemCount = 0;
  std::shared_ptr<GameFusionData> _mileageUniqueData;
  std::shared_ptr<GameFusionData> _mileageHeroData;
  std::shared_ptr<GameFusionData> _curFusionData;
};
