/*
 * Declares the dungeon notices, which answer by dungeon, by group type or by table index from the
 * same stored attributes.
 */
#pragma once

#include <string>

#include "ui/hud/notice/MirelCustumNotice.h"
#include "ui/hud/notice/SavedNoticeKeyList.h"

namespace KVNF {
// A forward declaration is enough because the answer is only taken by reference here.
class sc_instance_dungeon_list_res;
}

// The instant dungeons' notices: a dungeon opened, or its reward can be
// taken, since the player last looked.
class MirelInDunNotice : public MirelCustumNotice {
 public:
  // The number is stored as element 0 of an attribute's values and compared as an int. MAX is what
  // GroupTypeOf gives for an unknown name.
  enum class IndunGroupType : int { day = 0, one = 1, three = 2, MAX = 3 };
  static constexpr const char* INDUN_REWARD_KEY = "reward";
  static constexpr const char* INDUN_OPENTIME_KEY = "lastTime";
  static constexpr const char* INDUN_MENU_KEY = "menu";

  void Init() override { SetInitServerTime(); }
  void SetServerDungeonOpenTime(int dungeonId, std::int64_t lastTime);
  void SetServerDungeonRewardTime(int dungeonId, std::int64_t lastTime);
  void SetClientDungeonOpenTime(int dungeonId);
  void SetClientDunegonRewardTime(int dungeonId);
  // The elements 2, 0 and 1 asked for here and below are positions in the array that SetServerTime
  // fills; change both together.
  bool IsDungonNoticeID(int dungeonId) { return CompareAttribute(dungeonId, 2); }
  bool IsDungeonNoticeGroupType(IndunGroupType groupType) { return CompareAttribute(static_cast<int>(groupType), 0); }
  bool IsDungeonNoticeIndex(int index) { return CompareAttribute(index, 1); }
  // The server's menu notice (indun_notice) is lit.
  bool IsMenuNotice();
  void OnResponseInstanceDuingeonNotice(const KVNF::sc_instance_dungeon_list_res& result);
  std::string GetIndunNoticeKeyByMenu();
  static IndunGroupType GroupTypeOf(const std::string& groupType);

  const std::vector<int>& SavedDungeonKeys() const { return _savedDungeonKeys.Ids(); }

 private:
  void SetInitServerTime();
  static std::string AttributeKey(const char* part, int dungeonId);
  void SetServerTime(NoticeKey kind, const char* part, int dungeonId, std::int64_t lastTime);
  bool CompareAttribute(int value, std::size_t element);

  // Reloaded for the current nick in SetInitServerTime, so Init must run once the nick is known.
  SavedNoticeKeyList _savedDungeonKeys{"_SavedIndunKey"};
};
