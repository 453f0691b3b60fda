#pragma once

#include <cstdint>
#include <memory>

#include "data/store/RowBase.h"

// What the per-play caches read of an actor in the field (MirelActor): its
// actor row and its NPC type.
class CachedActor {
 public:
  virtual ~CachedActor() = default;
  // MirelActor._gameActorData.
  virtual std::shared_ptr<const RowBase> GameActorRow() const = 0;
  // The actor's NPC type (MirelActor.NpcType): isLoadModelPC and npcTypeGroup.
  virtual bool NpcTypeIsLoadModelPC() const = 0;
  virtual std::int32_t NpcTypeGroup() const = 0;
};
