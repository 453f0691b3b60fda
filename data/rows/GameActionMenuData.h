#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/store/NullableString.h"
#include "data/store/RowTypes.h"
#include "data/tables/GameActionMenuDataFields.h"

// The interaction menu of one actor kind: parallel arrays with one element
// per entry. The forms with an Out row decode into the caller's row (readers
// that refresh often keep one); the others make a new row.
class GameActionMenuData : public GameActionMenuDataFields {
 public:
  using Ptr = std::shared_ptr<GameActionMenuData>;

  static bool FindByKey(std::int32_t key, Ptr& Out);
  static Ptr FindByKey(std::int32_t key);
  static bool FindByKlass(const NullableString& klass, Ptr& Out);
  static Ptr FindByKlass(const NullableString& klass);
  static bool GetActionMenuData(const NullableString& actorType, const NullableString& klass, Ptr& Out);
  static Ptr GetActionMenuData(const NullableString& actorType, const NullableString& klass);
  // The menu one of whose entries has this ability value.
  static bool FindByAbilityValue(const NullableString& ability_value, Ptr& Out);
  static Ptr FindByAbilityValue(const NullableString& ability_value);

  // Sets the move parameters and their joined text ("," between them; ""
  // for none or none given).
  void SetmoveAbilityValue(record::Array<NullableString> value);
};
