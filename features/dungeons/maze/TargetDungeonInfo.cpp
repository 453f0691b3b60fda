/*
 * Turns each SourceDungeonInfo update into the lasting state that the maze views read. Dungeon,
 * slot and mode updates are mostly copied across, while a picked actor is looked up and sorted by
 * its NPC type group. A picked summon is then matched against the slots, so slot updates have to
 * arrive before a pick can select one.
 */
#include "features/dungeons/maze/TargetDungeonInfo.h"

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "data/rows/GameNpcType.h"
#include "services/HudFace.h"

namespace Data::InstantMaze::DungeonInfo {

TargetDungeonInfo::TargetDungeonInfo()
    : JokerSummonSlot(KVNF::ThumbnailMonster()), CurNPCTypeGroup(GameNpcType::TYPE_GROUP_OBJECT) {}

void TargetDungeonInfo::OnUpdate(SourceDungeonInfo& source) {
  CurUpdateType = source.CurUpdateType;
  switch (source.CurUpdateType) {
    case UpdateType::DungeonInfo:
      CurDungeonID = source.DungeonID;
      CurDungeonType = source.DungeonType;
      JokerSummonSlot = source.SummonThumbnail;
      // Without a joker there is nothing to change a summon for, so the mode ends with the offer.
      if (!JokerSummonSlot) IsChangeSummonMode = false;
      break;
    case UpdateType::SummonThumbnail:
      // Makes sure all the slot numbers exist before one is filled.
      InitSummonSlotData();
      SummonSlotDic[source.SummonThumbnailSlot] = source.SummonThumbnail;
      break;
    case UpdateType::ChangeSummonMode:
      IsChangeSummonMode = source.IsChangeSummonMode;
      break;
    case UpdateType::EmptySummonSlot:
      // An empty slot and a picked actor exclude each other, so the pick and its replacement
      // target are dropped.
      CurPickActor.reset();
      ChangeTargetActorKey = 0;
      SelectSummonSlotIndex = source.SummonThumbnailSlot;
      break;
    case UpdateType::SelectChangeSpawnPosition:
      ChangeTargetSpawnPosition = source.ChangeSummonSpawnPosition;
      break;
    case UpdateType::PickActor:
      PickActor(source.PickActor);
      break;
  }
}

void TargetDungeonInfo::PickActor(std::optional<std::int64_t> actorId) {
  InitSummonSlotData();
  CurPickActor = actorId;
  // The fallback group, kept when there is no actor or the actor has no NPC type.
  CurNPCTypeGroup = GameNpcType::TYPE_GROUP_OBJECT;
  // An id of 0 stands for no actor here.
  HudFace::Get().ShowSelectActorInfo(actorId.value_or(0));
  MirelActor* actor = actorId ? MirelActorManager::GetActor(*actorId) : nullptr;
  if (!actor) {
    ChangeTargetActorKey = 0;
    SelectSummonSlotIndex = -1;
    return;
  }
  if (const auto& npcType = actor->NpcType()) CurNPCTypeGroup = npcType->npcTypeGroup;
  // Returns before the change mode is cleared, so picking a summon keeps that mode on while
  // picking another kind of actor ends it.
  if (CurNPCTypeGroup == GameNpcType::TYPE_GROUP_STONE_MONSTER) {
    PickSummon(actor->ActorKey());
    return;
  }
  IsChangeSummonMode = false;
  ChangeTargetActorKey = 0;
  SelectSummonSlotIndex = -1;
}

// The first filled slot holding the summon's actor key is selected; with a
// joker on offer that summon becomes the one to replace.
void TargetDungeonInfo::PickSummon(int actorKey) {
  // Cleared first, so a summon found in no slot leaves nothing selected.
  ChangeTargetActorKey = 0;
  SelectSummonSlotIndex = -1;
  const int count = static_cast<int>(SummonSlotDic.size());
  for (int slot = 1; slot <= count; ++slot) {
    const auto it = SummonSlotDic.find(slot);
    if (it == SummonSlotDic.end() || !it->second || it->second->actor_key() != actorKey) continue;
    // Dictionary keys count from 1 and the selected index from 0: a match in slot 2 selects index
    // 1.
    SelectSummonSlotIndex = slot - 1;
    ChangeTargetActorKey = JokerSummonSlot ? actorKey : 0;
    return;
  }
}

void TargetDungeonInfo::InitSummonSlotData() {
  // With three entries the slots are complete. Below that, try_emplace adds only the missing
  // numbers and leaves filled ones untouched.
  if (SummonSlotDic.size() > 2) return;
  for (int slot = 1; slot <= SLOT_COUNT; ++slot) SummonSlotDic.try_emplace(slot);
}

void TargetDungeonInfo::Clear() {
  CurDungeonID = 0;
  CurDungeonType = 0;
  ChangeTargetActorKey = 0;
  SelectSummonSlotIndex = -1;
  ChangeTargetSpawnPosition = engine::Vector3();
  SummonSlotDic.clear();
  CurPickActor.reset();
  IsChangeSummonMode = false;
}

}  // namespace Data::InstantMaze::DungeonInfo
