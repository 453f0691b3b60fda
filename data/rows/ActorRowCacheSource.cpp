/*
 * Answers the caches' actor lookups from GameActorData, through a function-local static that
 * Install hands over as a raw pointer and that lives until the program ends.
 */
#include "data/rows/ActorRowCacheSource.h"

#include "data/strings/GameDataCache.h"
#include "data/tables/GameActorData.h"
#include "util/CompositeFormat.h"

ActorRowCacheSource& ActorRowCacheSource::Instance() {
  static ActorRowCacheSource source;
  return source;
}

void ActorRowCacheSource::Install() { GameDataCache::SetActorSource(&Instance()); }

std::shared_ptr<RowBase> ActorRowCacheSource::FindActor(std::int32_t key) { return GameActorData::Find(key); }

std::string ActorRowCacheSource::GetModel(const RowBase& actorRow) {
  if (const auto* row = dynamic_cast<const GameActorData*>(&actorRow)) return row->GetModel();
  std::string model;
  std::string klass;
  // Only the model is required; the klass lookup below may fail without stopping the formatting.
  if (!actorRow.TryGetMemberText("model", model) || model.empty()) return std::string();
  actorRow.TryGetMemberText("klass", klass);
  return CompositeFormat::Format(model, {klass});
}
