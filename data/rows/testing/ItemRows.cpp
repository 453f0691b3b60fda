/*
 * Empties the item classes' caches and replaces their single shared rows with default ones before
 * each ItemRows test. Nothing is reset afterwards, so the last test's rows stay until the next
 * SetUp.
 */
#include "data/rows/testing/ItemRows.h"

#include <memory>

#include "data/tables/GameElementData.h"
#include "data/tables/GameEnchantContents.h"
#include "data/tables/GameEquipSetEffect.h"
#include "data/tables/GameFixRewardItem.h"
#include "data/tables/GameFusionData.h"
#include "data/tables/GameFusionTabData.h"
#include "data/tables/GameItemData.h"
#include "data/tables/GameItemEnchantData.h"
#include "data/tables/GameRarityData.h"
#include "data/tables/GameRecipeRarityRateData.h"
#include "data/tables/GameStringData_Eng.h"

void ItemRows::SetUp() {
  GameItemData::CachedData.clear();
  GameItemData::ITEM_QUEUE.Clear();
  GameStringData_Eng::CachedData.clear();
  GameRarityData::Clear();
  GameFusionData::Cached.Clear();
  // From here on the statics are shared pointers; a new default row keeps them non-null, while
  // rows held elsewhere remain as they were.
  GameElementData::SingleData = std::make_shared<GameElementData>();
  GameItemEnchantData::SingleData = std::make_shared<GameItemEnchantData>();
  GameEnchantContents::SingleData = std::make_shared<GameEnchantContents>();
  GameFixRewardItem::SingleData = std::make_shared<GameFixRewardItem>();
  GameEquipSetEffect::SingleData = std::make_shared<GameEquipSetEffect>();
  GameFusionTabData::SingleData = std::make_shared<GameFusionTabData>();
  GameRecipeRarityRateData::SingleData = std::make_shared<GameRecipeRarityRateData>();
}
