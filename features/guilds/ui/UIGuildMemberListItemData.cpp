/*
 * Copies one guild member record from the network message into the plain struct that the member
 * list rows work with.
 */
#include "features/guilds/ui/UIGuildMemberListItemData.h"

#include "net/connector/records/guild.pb.h"

// The viewer's fields (myGuildID, MyGrade, MyAccountID, MySlotID), GuildLevel and GuildExp are not
// filled here and keep their defaults.
UIGuildMemberListItemData UIGuildMemberListItemData::From(const KVNF::GuildMember& m) {
  UIGuildMemberListItemData d;
  d.GuildID = m.guild_id();
  d.Grade = static_cast<GuildGradeType>(m.member_grade());
  d.AccountID = m.id();
  d.SlotID = m.char_id();
  d.Level = m.char_level();
  d.Name = m.char_name();
  d.Guid = m.guid();
  d.Power = m.char_power();
  d.Contribution = m.contribution();
  d.Online = m.online();
  d.LastLoginDate = m.last_login_date();
  d.LastAttendanceDate = m.last_attendance_date();
  d.Message = m.msg();
  d.HousingOpen = m.housing_open();
  d.CompleteMissionCount = m.today_mission_count();
  return d;
}
