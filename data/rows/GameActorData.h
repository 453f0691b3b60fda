#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/tables/GameActorDataFields.h"

// Every kind of character that can stand in the field or be shown in a
// screen. Actors keep the row of their key for their lifetime.
class GameActorData : public GameActorDataFields {
 public:
  using Ptr = std::shared_ptr<GameActorData>;
  using List = std::vector<Ptr>;

  // Filled only by ReadAll (the start-up preload does not run it).
  static std::unordered_map<std::int32_t, Ptr> ReadAllTable;
  static std::unordered_map<std::int32_t, Ptr> ActorCache;

  // A new row; key 0 means no actor and asks nothing.
  static bool Find(std::int32_t key, Ptr& row);
  static Ptr Find(std::int32_t key);
  // Decodes straight into `row` (a null one gets a new row; left as it was
  // on a miss); no key-0 guard.
  static bool ST_Find(std::int32_t key, Ptr& row);
  static Ptr ST_Find(std::int32_t key);
  static List FindAll();
  // Replaces ReadAllTable with every row by key; a key met again keeps its
  // first row (logged).
  static void ReadAll();

  // The text key of the name: stringKey followed by "_name".
  std::string NameKey() const;
  // The localised name (the text of NameKey()).
  std::string Name() const;
  // The localised job name; "" when jobStringKey is absent or "null" in any case.
  std::string JobName() const;
  // The class whose model is loaded: housing mannequins load the human classes.
  NullableString GetLoadKlass() const;
  bool IsHousingMannequin() const;
  // "normal" 1 .. "mythic" 6, any case; 0 for other texts.
  std::int32_t RarityToInt() const;
  // `model` with every {0} replaced by klass (composite format); "" without a model.
  std::string GetModel() const;
  // The item of the fixed reward row of `weapon`; 0 when there is none.
  std::int32_t GetFixedWeaponToItemKey() const;
};
