/*
 * Reads an actor group by key, into the caller's row or into a new one.
 */
#include "data/rows/GameActorGroupID.h"

#include "data/store/GameDB.h"

bool GameActorGroupID::Find(std::int32_t key, Ptr& row) { return GameDB::Find(key, row); }

GameActorGroupID::Ptr GameActorGroupID::Find(std::int32_t key) {
  auto row = std::make_shared<GameActorGroupID>();
  return Find(key, row) ? row : nullptr;
}
