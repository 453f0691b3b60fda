#pragma once

// A refused reply's `result`: the error group in the upper 16 bits and the
// group's own code in the lower 16.
namespace DEZError {

enum class ErrorGroup : int {
  Guild = 0x20000,
  Quest = 0x60000,
};

// The guild group's codes.
enum class Guild : int {
  InvalidCommand = 0x20001,
  InvalidParameter = 0x20002,
  SameName = 0x20003,
  CreateLevel = 0x20004,
  CreateGold = 0x20005,
  FullMember = 0x20006,
  JoinRequestMax = 0x20007,
  AlreadyJoined = 0x20008,
  EmptyName = 0x20009,
  NotFoundGuild = 0x2000A,
  NotJoinedGuild = 0x2000B,
  UnknownError = 0x2000C,
  AlreadyCreated = 0x2000D,
  ApprovalAuthority = 0x2000E,
  DSTmemberNotJoinGuild = 0x2000F,
  AlreadyAttendance = 0x20010,
  NotAttend = 0x20011,
  AlreadyAttendanceReward = 0x20012,
  NotFoundGuildMamber = 0x20013,
  NotAttendanceReward = 0x20014,
  NotAttendanceRewardTime = 0x20015,
  RemainGuildReJoinTime = 0x20017,
  NotFoundUser = 0x20018,
  CurOffline = 0x20019,
  DifferenceTeam = 0x2001A,
  TargetMe = 0x2001B,
  NotOpened = 0x2001C,
  GuildNameUsedSpecialChar = 0x2001D,
  GuildNameBannedChar = 0x2001E,
  GuildNoticeUsedSpecialChar = 0x2001F,
  GuildNoticeBannedChar = 0x20020,
  GuildIntroUsedSpecialChar = 0x20021,
  GuildIntroBannedChar = 0x20022,
  GuildJoinIntroUsedSpecialChar = 0x20023,
  GuildJoinIntroBannedChar = 0x20024,
  LackGuildLevel = 0x20025,
  LaccResource = 0x20026,
};

constexpr int Value(ErrorGroup group) { return static_cast<int>(group); }
constexpr int Value(Guild code) { return static_cast<int>(code); }

// The group part of a result (0 for success and for codes outside a group).
constexpr int GroupOf(int result) { return result & ~0xFFFF; }

constexpr bool IsInGroup(int result, ErrorGroup group) { return GroupOf(result) == Value(group); }

}  // namespace DEZError
