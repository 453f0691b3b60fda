/*
 * Returns the static caches of the skill, buff, servant, actor and animation rows to their start
 * state. RowsTest passes ResetRowStatics to RowStaticsTest, which runs it before and after each
 * test, so neither a failed test nor an earlier suite leaves rows behind for these tests.
 */
#include "data/rows/testing/SkillRowsTestSupport.h"

#include "data/rows/GameAnimationBlendData.h"
#include "data/store/LanguageType.h"
#include "data/strings/GameStringData.h"
#include "data/strings/GameStringData_Eng.h"
#include "data/tables/GameActorData.h"
#include "data/tables/GameAffectorModulesData.h"
#include "data/tables/GameAnimatorData.h"
#include "data/tables/GameBuffData.h"
#include "data/tables/GameConstellationData.h"
#include "data/tables/GameDeathPhysicsData.h"
#include "data/tables/GameDistanceMarkTypeData.h"
#include "data/tables/GameFoodExpData.h"
#include "data/tables/GameSkillActData.h"
#include "data/tables/GameSkillData.h"
#include "data/tables/GameSkillLineActData.h"
#include "data/tables/GameSkillSPControlData.h"
#include "data/tables/GameSkillSPControlLevelData.h"
#include "data/tables/GameSmRankData.h"
#include "data/tables/GameSmStoneData.h"

namespace skillrows {

void ResetRowStatics() {
  GameSkillData::POOLS.Clear();
  GameSkillSPControlData::POOLS.Clear();
  GameSkillSPControlLevelData::POOLS.Clear();
  // Both act caches go together: emptying one alone would leave an earlier test's rows reachable
  // through the other.
  GameSkillActData::CachedData.clear();
  GameSkillActData::CachedDataBySkillKey.clear();
  GameSkillLineActData::Clear();
  GameDistanceMarkTypeData::Clear();
  GameDeathPhysicsData::ClearCache();
  GameBuffData::ClearCaches();
  GameAffectorModulesData::Clear();
  GameSmRankData::Clear();
  GameSmStoneData::Clear();
  GameFoodExpData::Clear();
  GameConstellationData::Clear();
  GameActorData::ReadAllTable.clear();
  GameAnimatorData::ClearCache();
  GameAnimationBlendData::Clear();
  // The chosen language is shared by all string lookups, so it is reset with the English rows.
  GameStringData::_currentLanguage = LanguageType::MAX;
  GameStringData_Eng::CachedData.clear();
}

RowsTest::RowsTest() : RowStaticsTest(&ResetRowStatics) {}

}  // namespace skillrows
