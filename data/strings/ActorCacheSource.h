#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/store/RowBase.h"

// What the per-play caches read of the actor rows (GameActorData, owned by
// the actor rows of the features) and of an actor in the field (MirelActor).
// Rows are read by member name: "key" and "klass". The owners install their
// implementations with GameDataCache::SetActorSource; without one no actor
// row is found.
class ActorCacheSource {
 public:
  virtual ~ActorCacheSource() = default;
  // GameActorData.Find(key): a new row; null for key 0 or without a row.
  virtual std::shared_ptr<RowBase> FindActor(std::int32_t key) = 0;
  // GameActorData.GetModel: the row's model path.
  virtual std::string GetModel(const RowBase& actorRow) = 0;
};

class CachedActor {
 public:
  virtual ~CachedActor() = default;
  // MirelActor._gameActorData.
  virtual std::shared_ptr<const RowBase> GameActorRow() const = 0;
  // The actor's NPC type (MirelActor.NpcType): isLoadModelPC and npcTypeGroup.
  virtual bool NpcTypeIsLoadModelPC() const = 0;
  virtual std::int32_t NpcTypeGroup() const = 0;
};
