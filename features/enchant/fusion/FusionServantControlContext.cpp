/*
 * Holds the servant fusion state and answers the screen's questions about it. Placing a servant
 * stores it together with the fusion row that prices it; the later checks for cost, chance and
 * permission read that stored row. Rows are looked up on first use and kept, while the amounts a
 * player holds are read afresh from the item service at each question. The selected type decides
 * which rules apply, so it has to be set before the payment and permission checks are asked.
 */
#include "features/enchant/fusion/FusionServantControlContext.h"

#include "core/MirelHelper.h"
#include "data/rows/GameItemData.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "util/CompositeFormat.h"

using Define::Inventory::kRawMaterialInven;

namespace {

std::int64_t FusionServantControlContextOwned(int key) { return key > 0 ? ItemsFace::Get().GetHaveInvenItemCount(key) : 0; }

}  // namespace

int FusionServantControlContext::RarityNum(const Servant& servant) {
  return MirelHelper::GetRarityNumByRarityStr(&servant.rarity);
}

// An empty result is not remembered as such: without pick-up rows the table is scanned again at
// each call.
const std::vector<FusionServantControlContext::Row>& FusionServantControlContext::PickupDatas() {
  if (!_fusionPickupDatas.empty()) return _fusionPickupDatas;
  for (const auto& row : GameFusionData::FindAll()) {
    if (row && row->baseitemType_01 == kPickupType) _fusionPickupDatas.push_back(row);
  }
  return _fusionPickupDatas;
}

// The pick-up rows come first, before the rarity is even checked. With a pick-up row for kind
// 3001, a hero of that kind gets that row, while a hero of kind 9 falls through to "smfusion_4",
// kept at index 3. A rarity outside 1 to 10 gives null, so callers test the row.
FusionServantControlContext::Row FusionServantControlContext::GetNormalFusionData(int rarity, int summonActorKey) {
  for (const Row& row : PickupDatas()) {
    if (row->baseitemTypeValue01_01 == summonActorKey) return row;
  }
  if (rarity < 1 || rarity > static_cast<int>(_cachedNormalData.size())) return nullptr;
  Row& cached = _cachedNormalData[rarity - 1];
  if (!cached) cached = GameFusionData::Find(NullableString(CompositeFormat::Format("smfusion_{0}", {rarity})));
  return cached;
}

// Legend takes index 1 and "smfusion_mileage_2"; any other rarity takes index 0 and
// "smfusion_mileage_1".
const GameFusionData& FusionServantControlContext::GetMileageFusionData(int rarity) {
  const int index = rarity == kLegend ? 1 : 0;
  Row& cached = _cachedMileageData[index];
  if (!cached) cached = GameFusionData::Find(NullableString(CompositeFormat::Format("smfusion_mileage_{0}", {index + 1})));
  return *cached;
}

// Clearing the servant leaves the type and the priced row as they were, so a caller that empties
// the slot sets the type to NONE itself.
void FusionServantControlContext::SetNormalFusionServant(const std::optional<Servant>& servant) {
  _fusionTargeServant = servant;
  if (!servant) return;
  _selectedFusionType = FusionTryType::NORMAL;
  _normalSelectedData = GetNormalFusionData(RarityNum(*servant), servant->actorDataKey);
}

std::optional<std::int64_t> FusionServantControlContext::SoulStoneCount(const Servant& servant) {
  const auto* list = ItemsFace::Get().GetInvenItemList(kRawMaterialInven);
  if (!list || servant.soulStoneItemKey <= 0) return std::nullopt;
  for (const auto& item : *list) {
    if (item && item->item().key() == servant.soulStoneItemKey) return item->item().count();
  }
  return std::nullopt;
}

// Prices the servant by its own row rather than the selected one, because it is asked before the
// servant is placed. Twenty stones pass a row asking ten and fail one asking thirty.
bool FusionServantControlContext::IsCanNormalFusionRequireItemCount(const Servant& servant) {
  const std::optional<std::int64_t> stones = SoulStoneCount(servant);
  const Row row = GetNormalFusionData(RarityNum(servant), servant.actorDataKey);
  return stones && row && *stones >= row->baseitemTypeValue02_01;
}

int FusionServantControlContext::GetCanMileageFusionMaxCount() {
  const GameFusionData& row = GetMileageFusionData(SelectedMileageItemRarity);
  // A row without a price would otherwise divide by zero. With 150 points at 100 each the division
  // gives 1, and the remainder is not counted.
  if (row.baseitemTypeValue02_01 == 0) return 0;
  return static_cast<int>(FusionServantControlContextOwned(row.baseitemTypeValue01_01) / row.baseitemTypeValue02_01);
}

bool FusionServantControlContext::IsCanFusionCurrencyItem() {
  switch (_selectedFusionType) {
    case FusionTryType::MILEAGE: return GetCanMileageFusionMaxCount() > 0;
    case FusionTryType::NORMAL: {
      if (!_normalSelectedData) return false;
      const std::int64_t held = FusionServantControlContextOwned(_normalSelectedData->requiredItemkey);
      // Holding nothing is refused even when the row costs nothing.
      return held != 0 && held >= _normalSelectedData->itemCount;
    }
    default: return false;
  }
}

// Repeats the rank and stone checks made at placement, since the stones held may have changed
// since then.
bool FusionServantControlContext::IsCanNormalFusion() {
  if (!_fusionTargeServant || !_normalSelectedData) return false;
  const std::optional<std::int64_t> stones = SoulStoneCount(*_fusionTargeServant);
  return stones && IsCanNormalFusionRank(*_fusionTargeServant) && *stones >= _normalSelectedData->baseitemTypeValue02_01 &&
         IsCanFusionCurrencyItem();
}

bool FusionServantControlContext::IsCanFusion() {
  if (_selectedFusionType == FusionTryType::MILEAGE) return GetCanMileageFusionMaxCount() > 0;
  if (_selectedFusionType == FusionTryType::NORMAL && _normalSelectedData) return IsCanNormalFusion();
  return false;
}

std::string FusionServantControlContext::GetFusionCostText(FusionTryType type) const {
  if (type == FusionTryType::NORMAL && _normalSelectedData) {
    return CompositeFormat::Format("{0:N0}", {_normalSelectedData->itemCount});
  }
  return "0";
}

float FusionServantControlContext::NormalFusionSuccessPercent() const {
  return _normalSelectedData ? _normalSelectedData->rarityUpRate * 100.0f : 0.0f;
}

bool FusionServantControlContext::IsRegistedActor(std::int64_t actorKey) const {
  return _fusionTargeServant && _fusionTargeServant->actorKey == actorKey;
}

bool FusionServantControlContext::IsCanFusionNormalItem(int itemKey) const {
  for (int key : _fusionAbleItemKeys) {
    if (key == itemKey) return true;
  }
  return false;
}

bool FusionServantControlContext::IsCanFusionNormalItemCount(const KVNF::InvenItem& item) {
  const std::shared_ptr<const GameItemData> itemRow = GameItemData::Find(item.item().key());
  if (!itemRow) return false;
  const std::string rarity = itemRow->rarity.str();
  const Row row = GetNormalFusionData(MirelHelper::GetRarityNumByRarityStr(&rarity), item.item().key());
  return row && item.item().count() >= row->baseitemTypeValue02_01;
}

void FusionServantControlContext::SetInfo(const KVNF::sc_fusion_info_res& res) {
  _infoResult = res.result();
  _fusionAbleItemKeys.assign(res.item_keys().begin(), res.item_keys().end());
  _fusionInfoRes = res;
}

// The result and the item keys of the last answer stay readable; HasInfo is what turns false.
void FusionServantControlContext::ForgetInfo() {
  _fusionInfoRes.reset();
  _fusionTargeServant.reset();
}
