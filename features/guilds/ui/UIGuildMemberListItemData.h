#pragma once

#include <cstdint>
#include <string>

#include "features/guilds/model/GuildActionType.h"

namespace KVNF {
class GuildMember;
}

// One guild member as the member list hands it on: who looks (the
// viewer's guild, grade and identity), the guild looked at, then the
// member's own facts.
struct UIGuildMemberListItemData {
  std::int64_t myGuildID = 0;
  std::int64_t GuildID = 0;
  GuildGradeType MyGrade = GuildGradeType::None;
  std::int64_t MyAccountID = 0;
  int MySlotID = 0;
  GuildGradeType Grade = GuildGradeType::None;
  std::int64_t AccountID = 0;
  int SlotID = 0;
  int GuildLevel = 0;
  int Level = 0;
  std::string Name;
  std::string Guid;
  int Power = 0;
  int Contribution = 0;
  bool Online = false;
  std::int64_t LastLoginDate = 0;
  std::int64_t LastAttendanceDate = 0;
  std::string Message;
  int HousingOpen = 0;
  int CompleteMissionCount = 0;
  std::int64_t GuildExp = 0;

  static UIGuildMemberListItemData From(const KVNF::GuildMember& member);
};
