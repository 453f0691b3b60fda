#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/math/Vector3.h"
#include "features/dungeons/maze/SourceDungeonInfo.h"
#include "net/session/model/BaseTarget.h"
#include "net/session/model/ITarget.h"

namespace Data::InstantMaze::DungeonInfo {

// The maze run as its views read it: the current dungeon, the three summon
// slots (numbers 1 to 3), the joker servant the server offers, the picked
// actor (an instance id) and its NPC type group, the selected slot, the
// summon the joker would replace, the joker change mode and its spawn
// point.
class TargetDungeonInfo : public Core::DataObserver::BaseTarget<TargetDungeonInfo>,
                          public Core::DataObserver::ITarget<SourceDungeonInfo> {
 public:
  static constexpr int SLOT_COUNT = 3;

  TargetDungeonInfo();

  void OnUpdate(SourceDungeonInfo& source) override;

  bool IsDungeonArea() const { return CurDungeonID > 0; }
  bool HasJoker() const { return JokerSummonSlot.has_value(); }
  void InitSummonSlotData();
  void Clear();

  UpdateType CurUpdateType = UpdateType::DungeonInfo;
  int CurDungeonID = 0;
  int CurDungeonType = 0;
  std::map<int, std::optional<KVNF::ThumbnailMonster>> SummonSlotDic;
  std::optional<KVNF::ThumbnailMonster> JokerSummonSlot;
  std::optional<std::int64_t> CurPickActor;
  int CurNPCTypeGroup = 0;
  int SelectSummonSlotIndex = -1;
  std::int64_t ChangeTargetActorKey = 0;
  bool IsChangeSummonMode = false;
  engine::Vector3 ChangeTargetSpawnPosition;

 private:
  void PickActor(std::optional<std::int64_t> actorId);
  void PickSummon(int actorKey);
};

}  // namespace Data::InstantMaze::DungeonInfo
