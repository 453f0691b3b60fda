/*
 * Declares a row type that takes its columns from GameNpcTypeFields and adds named integers to
 * compare with the group column. Rows can be asked for by integer key, by string key or as a whole
 * list, and they travel as shared pointers. SingleData is a static member, so the whole program
 * has one of it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/rows/SharedRow.h"
#include "data/tables/GameNpcTypeFields.h"

// How an actor of an NPC type behaves and is shown. npcTypeGroup holds one
// of the TYPE_GROUP_ values.
class GameNpcType : public GameNpcTypeFields {
 public:
  using Ptr = std::shared_ptr<GameNpcType>;
  using List = std::vector<Ptr>;

  // The values run from 1 to 23 without gaps or repeats, in alphabetical order of the names. A new
  // group should take the next free number, 24, since renumbering would change what values already
  // held in npcTypeGroup mean. 0 belongs to no group.
  static constexpr std::int32_t TYPE_GROUP_ARTIFACT = 1;
  static constexpr std::int32_t TYPE_GROUP_BATTLE_SHADOW = 2;
  static constexpr std::int32_t TYPE_GROUP_BIGBOSS = 3;
  static constexpr std::int32_t TYPE_GROUP_BUILD_NPC = 4;
  static constexpr std::int32_t TYPE_GROUP_CAPSULE = 5;
  static constexpr std::int32_t TYPE_GROUP_DEATH_SHADOW = 6;
  static constexpr std::int32_t TYPE_GROUP_DIMEN_FLAG = 7;
  static constexpr std::int32_t TYPE_GROUP_DIMEN_STATUE = 8;
  static constexpr std::int32_t TYPE_GROUP_GATHER = 9;
  static constexpr std::int32_t TYPE_GROUP_HOUSING_NEIGHBOR = 10;
  static constexpr std::int32_t TYPE_GROUP_INSTANCE = 11;
  static constexpr std::int32_t TYPE_GROUP_MONSTER = 12;
  static constexpr std::int32_t TYPE_GROUP_NPC = 13;
  static constexpr std::int32_t TYPE_GROUP_OBJECT = 14;
  static constexpr std::int32_t TYPE_GROUP_PARTY_MONSTER = 15;
  static constexpr std::int32_t TYPE_GROUP_PLAYER = 16;
  static constexpr std::int32_t TYPE_GROUP_POCKET_MONSTER = 17;
  static constexpr std::int32_t TYPE_GROUP_SHADOW = 18;
  static constexpr std::int32_t TYPE_GROUP_STONE_MONSTER = 19;
  static constexpr std::int32_t TYPE_GROUP_STONE_SHADOW = 20;
  static constexpr std::int32_t TYPE_GROUP_TOWER = 21;
  static constexpr std::int32_t TYPE_GROUP_TRAP = 22;
  static constexpr std::int32_t TYPE_GROUP_WAYPOINT = 23;

  static SharedRow<GameNpcType> SingleData;

  // An integer argument picks this overload and not the string one, even for a literal 0.
  static Ptr Find(std::int32_t key);
  static Ptr Find(const NullableString& stringKey);
  static Ptr FindSingle(std::int32_t key);
  static List FindAll();
};
