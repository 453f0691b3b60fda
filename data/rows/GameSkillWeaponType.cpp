/*
 * Finds weapon type rows in GameDB by index, class, item type or both names, and builds icon names
 * and paths from them. The Find_Single forms share SingleData, so any of them can overwrite the
 * row another returned.
 */
#include "data/rows/GameSkillWeaponType.h"

#include "data/store/GameDB.h"
#include "util/CompositeFormat.h"

SharedRow<GameSkillWeaponType> GameSkillWeaponType::SingleData;
SharedRow<GameSkillWeaponType> GameSkillWeaponType::ICON_RES_OBJ;

GameSkillWeaponType::Ptr GameSkillWeaponType::Find(std::int32_t index) {
  auto row = std::make_shared<GameSkillWeaponType>();
  return GameDB::Find(index, row) ? row : nullptr;
}

GameSkillWeaponType::Ptr GameSkillWeaponType::Find_Single(std::int32_t index) {
  return SingleData.Lookup([index](Ptr& row) { return GameDB::Find(index, row); });
}

GameSkillWeaponType::Ptr GameSkillWeaponType::Find(const NullableString& klass, const NullableString& itemType) {
  auto row = std::make_shared<GameSkillWeaponType>();
  return GameDB::Find(klass, itemType, row) ? row : nullptr;
}

GameSkillWeaponType::Ptr GameSkillWeaponType::Find_Single(const NullableString& klass,
                                                          const NullableString& itemType) {
  return SingleData.Lookup([&](Ptr& row) { return GameDB::Find(klass, itemType, row); });
}

// Has its own name because a Find with one string already means the item type, and two overloads
// can't differ by meaning alone.
GameSkillWeaponType::Ptr GameSkillWeaponType::FindByKlass(const NullableString& klass) {
  auto row = std::make_shared<GameSkillWeaponType>();
  return GameDB::Find(klass, row) ? row : nullptr;
}

GameSkillWeaponType::Ptr GameSkillWeaponType::Find(const NullableString& itemType) {
  auto row = std::make_shared<GameSkillWeaponType>();
  // GameDB::Find with one string searches by class, as FindByKlass does, so the item type needs
  // this separate query.
  return GameDB::FindByItemType(itemType, row) ? row : nullptr;
}

GameSkillWeaponType::Ptr GameSkillWeaponType::Find_Single(const NullableString& itemType) {
  return SingleData.Lookup([&](Ptr& row) { return GameDB::FindByItemType(itemType, row); });
}

GameSkillWeaponType::List GameSkillWeaponType::FindAll(const NullableString& klass) {
  List rows;
  GameDB::FindAll(klass, rows);
  return rows;
}

std::string GameSkillWeaponType::GetIconResName(const NullableString& klass) {
  // Uses the second shared row, so asking for an icon leaves a row from Find_Single untouched.
  const Ptr row = ICON_RES_OBJ.Lookup([&](Ptr& r) { return GameDB::Find(klass, r); });
  return row ? row->iconRes.str() : std::string();
}

std::string GameSkillWeaponType::GetIconPath() const {
  // An iconRes of "bow" gives "UI/Mirel2/RuntimeLoad/bow.png".
  return CompositeFormat::Format("UI/Mirel2/RuntimeLoad/{0}.png", {iconRes.str()});
}
