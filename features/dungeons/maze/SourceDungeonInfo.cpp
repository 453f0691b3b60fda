/*
 * Carries one change of the maze run at a time to its observers. Each setter stamps the kind of
 * update, fills the fields that belong to it and returns the object so that Update() can be
 * chained. TargetDungeonInfo switches on that kind and reads only the matching fields, so two
 * setters before one Update() would deliver just the second kind.
 */
#include "features/dungeons/maze/SourceDungeonInfo.h"

#include "data/rows/GameInstantTableData.h"

namespace Data::InstantMaze::DungeonInfo {

SourceDungeonInfo& SourceDungeonInfo::SetDungeonInfo(const KVNF::PCControlInstanceDungeon* dungeonInfo) {
  // Stamped before the null test, so a call with no dungeon still goes out as a dungeon update,
  // with the fields as they stand.
  CurUpdateType = UpdateType::DungeonInfo;
  if (!dungeonInfo) return *this;
  DungeonID = dungeonInfo->dungeon_id();
  DungeonType = dungeonInfo->dungeontype();
  // A push may leave the type at 0; the table row then supplies it, and without a row it stays 0.
  if (DungeonID > 0 && DungeonType == 0) {
    if (const GameInstantTableData::Ptr row = GameInstantTableData::FindSingle(DungeonID)) DungeonType = row->DungeonType;
  }
  // A push that offers no stones must not carry over an earlier offer.
  SummonThumbnail.reset();
  if (dungeonInfo->has_choose_stones() && dungeonInfo->choose_stones().choose_list_size() > 0) {
    SummonThumbnail = dungeonInfo->choose_stones().choose_list(0);
  }
  return *this;
}

SourceDungeonInfo& SourceDungeonInfo::SetSummonSlot(int slot, const KVNF::ThumbnailMonster* summonThumbnail) {
  CurUpdateType = UpdateType::SummonThumbnail;
  SummonThumbnailSlot = slot;
  SummonThumbnail.reset();
  if (summonThumbnail) SummonThumbnail = *summonThumbnail;
  return *this;
}

SourceDungeonInfo& SourceDungeonInfo::SetJokerChangeMode(bool value) {
  CurUpdateType = UpdateType::ChangeSummonMode;
  IsChangeSummonMode = value;
  return *this;
}

SourceDungeonInfo& SourceDungeonInfo::SetEmptySummonSlot(int slotIndex) {
  CurUpdateType = UpdateType::EmptySummonSlot;
  // Counted from 0, unlike the slot number SetSummonSlot stores in the same field, which counts
  // from 1.
  SummonThumbnailSlot = slotIndex;
  return *this;
}

SourceDungeonInfo& SourceDungeonInfo::SetChangeJockerPosition(const engine::Vector3& position) {
  CurUpdateType = UpdateType::SelectChangeSpawnPosition;
  ChangeSummonSpawnPosition = position;
  return *this;
}

SourceDungeonInfo& SourceDungeonInfo::SetPickActor(std::optional<std::int64_t> actorId) {
  CurUpdateType = UpdateType::PickActor;
  PickActor = actorId;
  return *this;
}

void SourceDungeonInfo::OnReset() {
  PickActor.reset();
  DungeonID = 0;
  DungeonType = 0;
  SummonThumbnail.reset();
  ChangeSummonSpawnPosition = engine::Vector3();
  SummonThumbnailSlot = -1;
}

}  // namespace Data::InstantMaze::DungeonInfo
