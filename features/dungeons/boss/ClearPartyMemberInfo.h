#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

class GameItemData;
namespace KVNF {
class TimeAttackClearMember;
}  // namespace KVNF

// One party member of a boss clear record as the clear time record shows
// it: level, name, character row, equipped items, weapon and colours.
struct ClearPartyMemberInfo {
  int _level = 0;
  std::string _name;
  int _actor_key = 0;
  std::vector<int> _equipedItemList;
  std::shared_ptr<const GameItemData> _weaponData;
  engine::Color _hairColor{1, 1, 1, 1};
  engine::Color _skinColor{1, 1, 1, 1};
  engine::Color _eyeColor{1, 1, 1, 1};

  // The member of the record; the weapon is the first equipped item of
  // the "weapon" sort.
  static ClearPartyMemberInfo From(const KVNF::TimeAttackClearMember& member);
};
