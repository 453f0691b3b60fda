#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Data::Servant {

// The server's servant error codes: 0xA0000 plus a sub-code.
enum class ResultServant : std::int32_t {
  ERROR_MONSTER_INVENTORY = 655360,
  NonsterNotFound = 655360,
  StoneDataNotFound = 655362,
  MissingMasterData = 655365,
  NotEnoughItem = 655370,
  CannotEquipableLockedSlot = 655373,
  CannotEquipableSummoned = 655374,
  CannotEquipableMonsterdead = 655375,
  CannotEquipableMaxrank = 655376,
  CannotEquipableRequirement = 655377,
  smUI_Err_SkillNotFound = 655378,
};

// One value of ResultServant with the text key of its message ("" for a
// member without one), in ascending order; a code that two members share is
// listed once for each.
struct ResultServantText {
  std::int32_t code;
  std::string_view textKey;
};

inline constexpr std::array<ResultServantText, 11> kResultServantPacket{{
    {655360, ""},
    {655360, "smUI_Err_MonNotFound"},
    {655362, "smUI_Err_DataNotFound"},
    {655365, "smUI_Err_MissingMasterData"},
    {655370, "smUI_Err_EnoughItems"},
    {655373, "smUI_Err_LockedSlot"},
    {655374, "smUI_Err_Summoned"},
    {655375, "smUI_Err_MonsterDead"},
    {655376, "smUI_Err_EvolMaxRank"},
    {655377, "smUI_Err_EnoughItems"},
    {655378, "smUI_Err_SkillNotFound"},
}};

// The request's `action_type` of a summon: into a slot, or out of it.
enum class SommonType : std::int32_t { Equipment = 1, Unequipment = 2 };

enum class ResultNicknameChange : std::int32_t {
  Success = 0,
  SUMMONED_MONSTER_SET_NICKNAME_RESULT_ERROR = 1,
  SUMMONED_MONSTER_SET_NICKNAME_RESULT_INVALID_PARAM = 2,
  SUMMONED_MONSTER_SET_NICKNAME_RESULT_NOT_FOUND_ACTOR = 3,
  SUMMONED_MONSTER_SET_NICKNAME_RESULT_ALREADY_USING_NAME = 4,
};

}  // namespace Data::Servant
