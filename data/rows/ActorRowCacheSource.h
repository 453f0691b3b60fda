#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/strings/ActorCacheSource.h"

// The per-play caches' view of the actor rows. Install() puts the one
// instance in place (GameDataCache::SetActorSource); call it once at start-up.
class ActorRowCacheSource final : public ActorCacheSource {
 public:
  static ActorRowCacheSource& Instance();
  static void Install();

  std::shared_ptr<RowBase> FindActor(std::int32_t key) override;
  // GameActorData.GetModel of an actor row; for another row, its "model"
  // member formatted with its "klass" member in the same way.
  std::string GetModel(const RowBase& actorRow) override;
};
