#pragma once

#include <string>

#include "ui/hud/notice/MirelCustumNotice.h"
#include "ui/hud/notice/SavedNoticeKeyList.h"

namespace KVNF {
class sc_instance_dungeon_list_res;
}

// The instant maze's notices: a season opened since the player last looked.
class MirelMazeNotice : public MirelCustumNotice {
 public:
  enum class MazeDungeonType : int { summon_infinite = 4, MAX = 5 };
  static constexpr const char* INDUN_OPENTIME_KEY = "lastTime";
  static constexpr const char* INDUN_MENU_KEY = "menu";

  // Only the saved type list is read: maze notices stay off after a
  // restart until the next list answer.
  void Init() override { _savedDungeonTypes.Reload(NickName()); }
  void SetServerDungeonOpenTime(int dungeonType, std::int64_t lastTime);
  void SetClientDungeonOpenTime(int dungeonType);
  bool IsDungeonNoticeDungeonType(int dungeonType) {
    return IsActiveByElement(NoticeKey::maze_notice, 0, dungeonType);
  }
  // The server's menu notice (maze_notice) is lit.
  bool IsMenuNotice();
  void OnResponseInstanceDuingeonNotice(const KVNF::sc_instance_dungeon_list_res& result);
  static bool CheckMazeDungeonType(int dungeonType) {
    return dungeonType == static_cast<int>(MazeDungeonType::summon_infinite);
  }
  static MazeDungeonType DungeonTypeOf(const std::string& groupType) {
    return groupType == "infinite" ? MazeDungeonType::summon_infinite : MazeDungeonType::MAX;
  }

  const std::vector<int>& SavedDungeonTypes() const { return _savedDungeonTypes.Ids(); }

 private:
  static std::string AttributeKey(int dungeonType);

  SavedNoticeKeyList _savedDungeonTypes{"_SavedMazeKey"};
};
