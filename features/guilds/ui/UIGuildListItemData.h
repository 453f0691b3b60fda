#pragma once

#include <cstdint>
#include <string>

#include "features/guilds/ui/GuildUiTypes.h"

namespace KVNF {
class Guild;
}

// One guild as the guild screens hand it to each other (the list entry,
// the information view, the common popup's apply and cancel dialogs).
struct UIGuildListItemData {
  std::int64_t GuildID = 0;
  int Rank = 0;
  int Level = 0;
  std::string Name;
  bool IsOpen = false;
  int CurMemberCount = 0;
  int MaxMemberCount = 0;
  int Dimension = 0;
  std::string IntroMessage;
  Define::Guild::UIGuildJoinButtonType JoinButtonType = Define::Guild::UIGuildJoinButtonType::None;
  std::int64_t alliance_group_id = 0;

  static UIGuildListItemData From(const KVNF::Guild& guild);
  bool Empty() const { return GuildID == 0 && Name.empty() && Level == 0 && CurMemberCount == 0; }
};
