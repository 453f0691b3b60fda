#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/connector/records/guild.pb.h"
#include "net/connector/records/shared_content.pb.h"

namespace Define::Guild {

// The kept copy of the last guild reply of one action type: one member per
// reply field of the same name (the reply's value_str is not kept). The
// lists hold copies of the reply's entries, in the reply's order.
class GuildActionData {
 public:
  // Every member takes the reply's value; the lists are emptied and refilled.
  void Copy(const KVNF::sc_guild_action_res& reply);

  int grow_level = 0;
  int guild_level = 0;
  int select_value = 0;
  std::int64_t today_end_time = 0;
  std::int64_t today_start_time = 0;
  std::int64_t remain_time = 0;
  std::string notice_msg;
  int member_count = 0;
  std::vector<KVNF::Guild_JoinRemainedTime> remained_time;
  bool join_type = false;
  int symbol_palette_id = 0;
  int design_symbol_id = 0;
  int pattern_palette_id = 0;
  int design_pattern_id = 0;
  std::vector<KVNF::GuildBenefit> benefit_list;
  int shape_palette_id = 0;
  std::int64_t attendance_reward_date = 0;
  std::int64_t attendance_date = 0;
  std::string intro_msg;
  bool open = false;
  int dst_member_grade = 0;
  std::int64_t dst_id = 0;
  int dst_char_id = 0;
  std::int64_t guild_id = 0;
  std::vector<KVNF::JoinedGuildInfo> joined_guild_info_list;
  std::vector<KVNF::GuildMember> guild_member_list;
  std::vector<KVNF::Guild> guild_list;
  int action = 0;
  std::string result_str;
  int result = 0;
  int design_shape_id = 0;
  int last_season_attendance_count = 0;
};

}  // namespace Define::Guild
