/*
 * Turns a filled spawn record into an actor and starts its model load. A server record reuses the
 * actor that has its id or creates one, and picks the model path from the data row; a panel's
 * request always creates a dummy and keeps the path it came with. Both ways then push the record
 * to the actor and enable its visibility control, and a spawn that yields no actor returns null
 * before either step.
 */
#include "actor/MirelActorSpawn.h"

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorSpawnContext.h"
#include "actor/MirelActorSpawnManager.h"
#include "actor/MirelActorVisibleControl.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameItemData.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/MiniGamesFace.h"
#include "util/MirelUtil.h"

bool MirelActorSpawn::isAsyncLoad() const {
  return _isAsyncLoad && !MirelActorSpawnContext::getDefault().IsCanForceSyncLoad();
}

MirelActor* MirelActorSpawn::Spawn() {
  switch (spawnType) {
    case ActorSpawnType::CONTROL_ACTOR:
    case ActorSpawnType::DEFAULT_ACTOR:
    case ActorSpawnType::CROP_ACTOR: {
      if (!pc) return nullptr;
      actor = MirelActorManager::GetActor(id);
      if (!actor) {
        actor = MirelActorManager::Create(pc->key(), pc->type(), pc->name(), pc->id(), pc->owner_id(), pc->guid());
      }
      if (!actor) return nullptr;
      // Matters for a reused actor, which may still hold a target from before this spawn.
      actor->UnTarget();
      // Has to run before PushLoadBaseModel, which receives this record with the modelPath chosen
      // here.
      SetLoadModelTemplate();
      break;
    }
    case ActorSpawnType::DUMMY_ACTOR:
      actor = MirelActorManager::CreateDummy(assignedName, key, actorType, npcTypeStringKey,
                                             MirelActorSpawnManager::NextPreviewId());
      if (!actor) return nullptr;
      isForceLoadModel = true;
      break;
    default:
      return nullptr;
  }
  MirelActor* spawned = actor;
  if (pc && spawnType != ActorSpawnType::DUMMY_ACTOR) {
    const bool hasRoulette = pc->has_casino_info() && pc->casino_info().has_roulette();
    // A null roulette is passed on too, so the call is made for each server spawn, with or without
    // roulette data.
    MiniGamesFace::Get().SetRouletteInfo(spawned->InstanceID(), pc->guid(),
                                         hasRoulette ? &pc->casino_info().roulette() : nullptr, timeStamp);
  }
  spawned->PushLoadBaseModel(*this);
  MirelActorVisibleControl::getDefault().SetEnable(*spawned);
  return spawned;
}

void MirelActorSpawn::SetLoadModelTemplate() {
  if (!actor || !actor->ActorData()) return;
  const GameActorData& row = *actor->ActorData();
  if (actor->IsActorType(ActorType::STONE_MONSTER) && pc) {
    std::string skin;
    for (const auto& item : pc->equipped()) {
      std::shared_ptr<const GameItemData> itemRow = GameItemData::Find(item.key());
      // If several equipped items are skins, the last one wins, even when its model is empty; an
      // empty result falls back to the row's model.
      if (itemRow && itemRow->itemtype.str() == "sm_skin") skin = itemRow->model_mon.str();
    }
    modelPath = skin.empty() ? row.GetModel() : skin;
    return;
  }
  modelPath = row.GetModel();
  if (actor->IsActorType(ActorType::MONSTER) && pc && pc->random_id() != 0 && row.modelVariationCount >= 1) {
    // The record's random_id is the seed. A result of 0 keeps the plain model, while 2 appends _2
    // to the path.
    const int v = MirelUtil::RandomRangeSeed(pc->random_id(), 0, row.modelVariationCount);
    if (v >= 1) modelPath = modelPath + "_" + std::to_string(v);
  }
}
