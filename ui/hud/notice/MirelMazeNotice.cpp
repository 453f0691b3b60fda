/*
 * Stores the server's maze season times per nickname and marks when the player looked, with both
 * setters building the same key so that the two times can be compared.
 */
#include "ui/hud/notice/MirelMazeNotice.h"

#include "net/connector/records/instance_dungeon.pb.h"

using Data::Notice::NoticeKey;

std::string MirelMazeNotice::AttributeKey(int dungeonType) {
  const std::string nick = NickName();
  if (nick.empty()) return {};
  // Nickname A with type 4 gives A:lastTime:MazeDungeonType_4.
  return nick + ":" + INDUN_OPENTIME_KEY + ":MazeDungeonType_" + std::to_string(dungeonType);
}

void MirelMazeNotice::SetServerDungeonOpenTime(int dungeonType, std::int64_t lastTime) {
  const std::string key = AttributeKey(dungeonType);
  if (key.empty()) return;
  MirelNoticeAttribute& attribute = GetOrCreateNoticeAttribute(NoticeKey::maze_notice, key);
  attribute.SetServerLastTime(lastTime);
  if (!attribute.GetValueArray()) attribute.SetValueArray({dungeonType});
  // Saved last, because the predicate asks about the notice whose time and type array were set
  // just above.
  _savedDungeonTypes.Save(dungeonType, [this](int type) { return IsDungeonNoticeDungeonType(type); });
}

void MirelMazeNotice::SetClientDungeonOpenTime(int dungeonType) {
  const std::string key = AttributeKey(dungeonType);
  if (!key.empty()) SetClientLastTime(NoticeKey::maze_notice, key);
}

bool MirelMazeNotice::IsMenuNotice() { return IsTreeLit(NoticeKey::maze_notice); }

void MirelMazeNotice::OnResponseInstanceDuingeonNotice(const KVNF::sc_instance_dungeon_list_res& result) {
  if (result.result() != 0) return;
  constexpr int kMazeGroup = static_cast<int>(MazeDungeonType::summon_infinite);
  for (const auto& group : result.opened_groups()) {
    if (group.opend_group_type() != kMazeGroup) return;
    // Without season info, or with an open time of 0, the group leaves the stored time as it is.
    if (group.has_season_info() && group.season_info().last_open_eventtime() >= 1)
      SetServerDungeonOpenTime(kMazeGroup, group.season_info().last_open_eventtime());
  }
}
