#pragma once

// The value of `action` in guild requests, replies and pushes. Buff, Shope,
// Board and Emblem are defined but no operation of the client sends them.
enum class GuildActionType : int {
  None = 0,
  Create = 1,
  Recommend = 2,
  Join = 3,
  Withdraw = 4,
  Enter = 5,
  JoinedMemberList = 6,
  WattingMemberList = 7,
  Buff = 8,
  Shope = 9,
  Board = 10,
  Approve = 11,
  KickOut = 12,
  Attendance = 13,
  AttendanceReward = 14,
  Open = 15,
  IntroMessage = 16,
  Emblem = 17,
  GetMember = 18,
  GetGuildInfo = 19,
  GuildSearch = 20,
  GetRemainingTime = 21,
  TodayAttendanceCount = 22,
  NoticeMsg = 23,
  Invite = 24,
  SeaechSkillList = 25,
  SelectSkill = 26,
  RequestSkillUp = 27,
  SearchJoinList = 28,
  Language = 29,
  Push_Assemble_OrdealTower = 30,
};

// A member's grade: an application not yet approved waits (0).
enum class GuildGradeType : int { None = -1, Wait = 0, Crew = 1, Staff = 2, Captain = 3 };
