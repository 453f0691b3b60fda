#pragma once

// Shared set-up of the tests of the skill, buff, servant, actor and
// animation rows: fixture tables built with the table builder, hand-made
// records (fewer or more members than the class has), the row classes'
// static state back to a fresh process, and a log recorder.

#include <gtest/gtest.h>

#include "data/rows/RowTableTestSupport.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/store/LanguageType.h"
#include "data/store/RecordReader.h"
#include "data/strings/GameStringData.h"
#include "data/strings/GameStringData_Eng.h"
#include "data/tablecodec/JsonFields.h"
#include "data/tablecodec/TableCodecRegistry.h"
#include "engine/core/Log.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "tools/tablebuilder/StoreFileWriter.h"
#include "tools/tablebuilder/TableBuilder.h"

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
#include "data/rows/GameAnimationBlendData.h"

namespace skillrows {

using rowtables::Bytes;
using rowtables::Lengthened;
using rowtables::LogLines;
using rowtables::RawRow;
using rowtables::RecordOf;
using rowtables::Shortened;
using rowtables::WriteRawTable;

// Every static container of these row classes as at start-up.
inline void ResetRowStatics() {
  GameSkillData::POOLS.Clear();
  GameSkillSPControlData::POOLS.Clear();
  GameSkillSPControlLevelData::POOLS.Clear();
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
  GameStringData::_currentLanguage = LanguageType::MAX;
  GameStringData_Eng::CachedData.clear();
}

class RowsTest : public ::testing::Test {
 protected:
  // The fixture files hold only a test's own tables; the store's lines about
  // the others are not shown.
  void SetUp() override {
    ResetRowStatics();
    engine::Log::SetLevel(engine::LogLevel::Fatal);
  }
  void TearDown() override {
    ResetRowStatics();
    engine::Log::SetLevel(previousLevel_);
  }

  engine::LogLevel previousLevel_ = engine::Log::Level();

  tablebuilder::FixtureTables tables;
};

}  // namespace skillrows
