/*
 * Translates between notice kinds and their names through one table, whose index is the numeric
 * value of the kind.
 */
#include "ui/hud/menu/NoticeKeys.h"

#include <array>

namespace Data::Notice {

namespace {

// Order matters: chatting is 19, so its name stands at index 19. A name too few would still
// compile and leave an empty last entry.
constexpr std::array<std::string_view, 46> kNames{
    "empty", "post_item", "friend_recv", "char_constellation", "char_stamp", "ttower_notice", "mission_notice",
    "collection_notice", "indun_notice", "indun_notice_reward", "maze_notice", "quest_notice", "repeat_quest_notice",
    "skill_notice_new", "skill_notice_levelup", "skill_notice_cp_levelup", "guild_attendance",
    "guild_attendance_reward", "guild_waitting_member", "chatting", "clt_notice", "cashshop_notice", "summon_notice",
    "summon_notice_evolvable", "summon_notice_skill_lvup", "seasonpass_notice", "exchange_notice", "inventory_weapon",
    "inventory_armor", "inventory_accessory", "daily_m", "g_daily_m", "week_m", "record", "inven_notice",
    "inven_notice_purchaseable", "artifact_notice", "skill_notice", "making_notice", "ranking_notice",
    "guild_notice", "housing_notice", "private_store_notice", "pvp_notice", "event_notice", "cash_reward"};

}  // namespace

std::string_view NoticeKeys::Name(NoticeKey key) {
  // A negative value turns into a huge unsigned one, so the single bound check below covers both
  // ends.
  const auto i = static_cast<std::size_t>(key);
  return i < kNames.size() ? kNames[i] : std::string_view();
}

std::optional<NoticeKey> NoticeKeys::Parse(std::string_view name) {
  // The first exact match gives the kind, so "indun_notice" at index 8 yields indun_notice; an
  // unknown name yields no value.
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<NoticeKey>(i);
  return std::nullopt;
}

}  // namespace Data::Notice
