#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/Vector3.h"
#include "net/connector/records/control_content.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/BaseSource.h"

namespace Data::InstantMaze::DungeonInfo {

enum class UpdateType : int {
  DungeonInfo = 0,
  SummonThumbnail = 1,
  ChangeSummonMode = 2,
  EmptySummonSlot = 3,
  SelectChangeSpawnPosition = 4,
  PickActor = 5,
};

// A one-shot change of the maze run: a dungeon control push (or none when
// the maze HUD mode is set or left), a summon slot, the joker change mode,
// a tapped empty slot, a touched ground point or a picked actor (by its
// instance id). A writer takes Get(), calls one setter and then Update().
class SourceDungeonInfo : public Core::DataObserver::BaseSource<SourceDungeonInfo> {
 public:
  SourceDungeonInfo& SetDungeonInfo(const KVNF::PCControlInstanceDungeon* dungeonInfo);
  SourceDungeonInfo& SetSummonSlot(int slot, const KVNF::ThumbnailMonster* summonThumbnail);
  SourceDungeonInfo& SetJokerChangeMode(bool value);
  SourceDungeonInfo& SetEmptySummonSlot(int slotIndex);
  SourceDungeonInfo& SetChangeJockerPosition(const engine::Vector3& position);
  SourceDungeonInfo& SetPickActor(std::optional<std::int64_t> actorId);

  UpdateType CurUpdateType = UpdateType::DungeonInfo;
  int DungeonID = 0;
  int DungeonType = 0;
  bool IsChangeSummonMode = false;
  engine::Vector3 ChangeSummonSpawnPosition;
  std::optional<KVNF::ThumbnailMonster> SummonThumbnail;
  int SummonThumbnailSlot = -1;
  std::optional<std::int64_t> PickActor;

 protected:
  void OnReset() override;
};

}  // namespace Data::InstantMaze::DungeonInfo
