/*
 * Copies a guild record into the plain struct the guild screens share, leaving JoinButtonType at
 * None because the copy does not decide it.
 */
#include "features/guilds/ui/UIGuildListItemData.h"

#include "net/connector/records/guild.pb.h"

UIGuildListItemData UIGuildListItemData::From(const KVNF::Guild& g) {
  UIGuildListItemData d;
  d.GuildID = g.guild_id();
  d.Rank = g.guild_rank();
  d.Level = g.guild_level();
  d.Name = g.guild_name();
  d.IsOpen = g.open();
  d.CurMemberCount = g.cur_member();
  d.MaxMemberCount = g.max_member();
  d.Dimension = g.dimension();
  d.IntroMessage = g.intro_msg();
  d.alliance_group_id = g.alliance_group_id();
  return d;
}
