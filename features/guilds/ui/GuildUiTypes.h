#pragma once

#include <cstdint>
#include <string>

namespace Define::Guild {

// What the join button of a guild offers the player.
enum class UIGuildJoinButtonType : int { None = 0, Join = 1, Request = 2, Cancel = 3, Unfeasible = 4, NotOpened = 5 };

// One guild skill row as the skill list hands it to the common popup: the
// level's chosen skill, the texts of a change, the skill levels and the two
// cost items (item key 0: none).
struct GuildSkillListData {
  int GuildLevel = 0;
  int SelectSkillKey = 0;
  std::string ReselectLeftSkillText;
  std::string ReselectrightSkillText;
  int CurLevel = 0;
  int NextLevel = 0;
  int MaxskillLevel = 0;
  int firstItemKey = 0;
  int firstItemCount = 0;
  int secondItemKey = 0;
  int secondItemCount = 0;

  bool operator==(const GuildSkillListData&) const = default;
  bool Empty() const { return *this == GuildSkillListData{}; }
};

}  // namespace Define::Guild
