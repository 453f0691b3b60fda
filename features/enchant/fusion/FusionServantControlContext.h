#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/GameFusionData.h"
#include "features/enchant/fusion/FusionCostumeControlContext.h"
#include "net/connector/records/items.pb.h"

// The state of the servant fusion tab: the servant placed for a normal
// fusion (or the mileage gauge chosen instead), the fusion row that prices
// it, the last info and action answers, and the rules the screen asks:
// whether a servant may be placed (its rank, rarity and soul stones),
// whether the player can pay, the success chance and how many fusions the
// mileage points allow. Fusion rows are looked up once and kept. Main
// thread only.
class FusionServantControlContext {
 public:
  using FusionTryType = FusionCostumeControlContext::FusionTryType;
  using Row = std::shared_ptr<const GameFusionData>;
  // The servant as the servant information describes it.
  struct Servant {
    std::int64_t actorKey = 0;
    // The key of the servant's kind (its actor row).
    int actorDataKey = 0;
    int rank = 0;
    int level = 0;
    // The rarity text ("normal" ... "mythic").
    std::string rarity;
    // The item key of the servant's soul stones.
    int soulStoneItemKey = 0;
  };
  static constexpr int kHero = 4;
  static constexpr int kLegend = 5;
  static constexpr int kMinRank = 5;
  static constexpr const char* kPickupType = "itemkey_summon";

  void SetNormalFusionServant(const std::optional<Servant>& servant);
  // The pick-up row of the servant's kind, else the row of its rarity.
  Row GetNormalFusionData(int rarity, int summonActorKey);
  const GameFusionData& GetMileageFusionData(int rarity);

  static bool IsCanNormalFusionRank(const Servant& servant) { return servant.rank >= kMinRank; }
  static bool IsCanNormalFusionMythicRarity(const Servant& servant) { return servant.rarity != "mythic"; }
  bool IsCanNormalFusionRequireItemCount(const Servant& servant);
  int GetCanMileageFusionMaxCount();
  bool IsCanFusionCurrencyItem();
  bool IsCanNormalFusion();
  bool IsCanFusion();
  std::string GetFusionCostText(FusionTryType type) const;
  float NormalFusionSuccessPercent() const;
  bool IsRegistedActor(std::int64_t actorKey) const;
  bool IsCanFusionNormalItem(int itemKey) const;
  // The item's count reaches the stones the normal row of its rarity and
  // key asks for (false without a row).
  bool IsCanFusionNormalItemCount(const KVNF::InvenItem& item);

  // The servant's soul-stone count in the raw-material inventory; none
  // when the player holds none.
  static std::optional<std::int64_t> SoulStoneCount(const Servant& servant);
  static int RarityNum(const Servant& servant);

  // The info answer: its result, the keys it names, the answer itself.
  void SetInfo(const KVNF::sc_fusion_info_res& res);
  // The window closed: the info answer and the target are forgotten.
  void ForgetInfo();
  bool HasInfo() const { return _fusionInfoRes.has_value(); }
  int InfoResult() const { return _infoResult; }
  const std::vector<int>& FusionAbleItemKeys() const { return _fusionAbleItemKeys; }

  const std::optional<Servant>& Target() const { return _fusionTargeServant; }
  FusionTryType SelectedFusionType() const { return _selectedFusionType; }
  void SetSelectedFusionType(FusionTryType type) { _selectedFusionType = type; }
  const Row& NormalSelectedData() const { return _normalSelectedData; }

  bool IsSkipFusion = false;
  int SelectedMileageItemRarity = kHero;
  KVNF::sc_fusion_action_res FusionActionRes;

 private:
  const std::vector<Row>& PickupDatas();

  std::optional<Servant> _fusionTargeServant;
  FusionTryType _selectedFusionType = FusionTryType::NONE;
  std::vector<Row> _fusionPickupDatas;
  Row _normalSelectedData;
  std::array<Row, 10> _cachedNormalData{};
  std::array<Row, 2> _cachedMileageData{};
  std::vector<int> _fusionAbleItemKeys;
  int _infoResult = 0;
  std::optional<KVNF::sc_fusion_info_res> _fusionInfoRes;
};
