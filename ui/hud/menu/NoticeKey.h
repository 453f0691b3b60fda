/*
 * Numbers the notice kinds and the features they are grouped by. NoticeKeys uses a kind's number
 * as the index of its name and turns an index back into a kind, so the two lists must stay in
 * step.
 */
#pragma once

namespace Data::Notice {

// The notice kinds; their names are also keys of the notice tree.
enum class NoticeKey : int {
  // The numbers run from 0 to 45 without a gap. A new kind takes the next number, and its name
  // goes to the same place in kNames, whose size grows with it.
  empty = 0, post_item = 1, friend_recv = 2, char_constellation = 3, char_stamp = 4, ttower_notice = 5,
  mission_notice = 6, collection_notice = 7, indun_notice = 8, indun_notice_reward = 9, maze_notice = 10,
  quest_notice = 11, repeat_quest_notice = 12, skill_notice_new = 13, skill_notice_levelup = 14,
  skill_notice_cp_levelup = 15, guild_attendance = 16, guild_attendance_reward = 17, guild_waitting_member = 18,
  chatting = 19, clt_notice = 20, cashshop_notice = 21, summon_notice = 22, summon_notice_evolvable = 23,
  summon_notice_skill_lvup = 24, seasonpass_notice = 25, exchange_notice = 26, inventory_weapon = 27,
  inventory_armor = 28, inventory_accessory = 29, daily_m = 30, g_daily_m = 31, week_m = 32, record = 33,
  inven_notice = 34, inven_notice_purchaseable = 35, artifact_notice = 36, skill_notice = 37, making_notice = 38,
  ranking_notice = 39, guild_notice = 40, housing_notice = 41, private_store_notice = 42, pvp_notice = 43,
  event_notice = 44, cash_reward = 45,
};

// The feature a notice belongs to.
enum class NoticeGroupType : int {
  // A record stays in None until a constructor or SetGroup gives it another group.
  None = 0, Chatting = 1, Post = 2, Friend = 3, Constellation = 4, Stamp = 5, StampTab = 6, WorldMap = 7,
  Mission = 8, Pictorial = 9, PictorialTab = 10, PictorialSkill = 11, Summon = 12, Indun = 13, Quest = 14,
  Skill = 15, Guild = 16, Making = 17, PvP = 18, PrivateStore = 19, Artifact = 20, Housing = 21, Inventory = 22,
  Ranking = 23, CashShop = 24, Event = 25, QuarroCommunity = 26, Collection = 27, SeasonPass = 28, Exchange = 29,
  MazeIndun = 30,
};

}  // namespace Data::Notice
