#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/rows/SharedRow.h"
#include "data/tables/GameSkillWeaponTypeFields.h"

// The weapon types of each actor class. SingleData serves the shared-row
// lookups; ICON_RES_OBJ is a second shared row for GetIconResName alone, so
// the two never overwrite each other.
class GameSkillWeaponType : public GameSkillWeaponTypeFields {
 public:
  using Ptr = std::shared_ptr<GameSkillWeaponType>;
  using List = std::vector<Ptr>;

  static SharedRow<GameSkillWeaponType> SingleData;
  static SharedRow<GameSkillWeaponType> ICON_RES_OBJ;

  static Ptr Find(std::int32_t index);
  static Ptr Find_Single(std::int32_t index);
  static Ptr Find(const NullableString& klass, const NullableString& itemType);
  static Ptr Find_Single(const NullableString& klass, const NullableString& itemType);
  // The class's own row (its weapon icon and HP gauge line type).
  static Ptr FindByKlass(const NullableString& klass);
  // By item type alone.
  static Ptr Find(const NullableString& itemType);
  static Ptr Find_Single(const NullableString& itemType);
  static List FindAll(const NullableString& klass);

  // The class's weapon icon, "" when the class has no row.
  static std::string GetIconResName(const NullableString& klass);
  // "UI/Mirel2/RuntimeLoad/<iconRes>.png".
  std::string GetIconPath() const;
};
