/*
 * Turns one member of a boss clear record into a struct of its own, looking up the weapon's table
 * row on the way.
 */
#include "features/dungeons/boss/ClearPartyMemberInfo.h"

#include "data/rows/GameItemData.h"
#include "net/connector/records/shared_character.pb.h"
#include "util/MirelUtil.h"

ClearPartyMemberInfo ClearPartyMemberInfo::From(const KVNF::TimeAttackClearMember& member) {
  ClearPartyMemberInfo info;
  info._level = member.level();
  info._name = member.name();
  info._actor_key = member.actor_key();
  info._equipedItemList.assign(member.equipped_items().begin(), member.equipped_items().end());
  // Keys without a table row are passed over. The first weapon ends the search; with none,
  // _weaponData stays null.
  for (int key : info._equipedItemList) {
    std::shared_ptr<const GameItemData> row = GameItemData::Find(key);
    if (row && row->sort == "weapon") {
      info._weaponData = row;
      break;
    }
  }
  info._hairColor = MirelUtil::ToColor(member.color_hair());
  info._skinColor = MirelUtil::ToColor(member.color_skin());
  info._eyeColor = MirelUtil::ToColor(member.color_eye());
  return info;
}
