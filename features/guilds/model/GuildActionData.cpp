/*
 * Takes over a guild action reply field by field into a plain record that stays readable after the
 * message is gone. Single values are assigned and lists go through Refill, so one record can serve
 * reply after reply.
 */
#include "features/guilds/model/GuildActionData.h"

namespace Define::Guild {

namespace {

// assign drops the old entries first, so a shorter or empty list leaves nothing behind from the
// reply before.
template <class T, class R>
void Refill(std::vector<T>& list, const R& entries) {
  list.assign(entries.begin(), entries.end());
}

}  // namespace

// Copies without asking which fields the reply set: an unset one arrives as its protobuf default
// and overwrites the older value. A field added to the record needs its line here too.
void GuildActionData::Copy(const KVNF::sc_guild_action_res& r) {
  grow_level = r.grow_level();
  guild_level = r.guild_level();
  select_value = r.select_value();
  today_end_time = r.today_end_time();
  today_start_time = r.today_start_time();
  remain_time = r.remain_time();
  notice_msg = r.notice_msg();
  member_count = r.member_count();
  Refill(remained_time, r.remained_time());
  join_type = r.join_type();
  symbol_palette_id = r.symbol_palette_id();
  design_symbol_id = r.design_symbol_id();
  pattern_palette_id = r.pattern_palette_id();
  design_pattern_id = r.design_pattern_id();
  Refill(benefit_list, r.benefit_list());
  shape_palette_id = r.shape_palette_id();
  attendance_reward_date = r.attendance_reward_date();
  attendance_date = r.attendance_date();
  intro_msg = r.intro_msg();
  open = r.open();
  dst_member_grade = r.dst_member_grade();
  dst_id = r.dst_id();
  dst_char_id = r.dst_char_id();
  guild_id = r.guild_id();
  Refill(joined_guild_info_list, r.joined_guild_info_list());
  Refill(guild_member_list, r.guild_member_list());
  Refill(guild_list, r.guild_list());
  action = r.action();
  result_str = r.result_str();
  result = r.result();
  design_shape_id = r.design_shape_id();
  last_season_attendance_count = r.last_season_attendance_count();
}

}  // namespace Define::Guild
