/*
 * Keeps two server and client times per dungeon, one for its opening and one for its reward, as
 * notice attributes under keys that carry the player's nick. A dungeon list answer sets the server
 * times, the player's looking sets the client times, and the Is questions look for active
 * attributes by a value stored with them. The ids of noticed dungeons are saved per nick, so that
 * Init can bring their attributes back.
 */
#include "ui/hud/notice/MirelInDunNotice.h"

#include "data/rows/GameInstantGroupData.h"
#include "net/connector/records/instance_dungeon.pb.h"
#include "util/MirelUtil.h"

using Data::Notice::NoticeKey;

void MirelInDunNotice::SetInitServerTime() {
  _savedDungeonKeys.Reload(NickName());
  for (int dungeonId : _savedDungeonKeys.Ids()) {
    const std::string openKey = AttributeKey(INDUN_OPENTIME_KEY, dungeonId);
    const std::string rewardKey = AttributeKey(INDUN_REWARD_KEY, dungeonId);
    // Both keys are empty exactly when there is no nick, so checking one covers the other.
    if (openKey.empty()) continue;
    GetOrCreateNoticeAttribute(NoticeKey::indun_notice, openKey).GetServerLastTime();
    GetOrCreateNoticeAttribute(NoticeKey::indun_notice_reward, rewardKey).GetServerLastTime();
  }
}

// With nick "Ann", part "reward" and dungeon 12 the key is "Ann:reward:DungeonID_12". Without a
// nick it is empty, which callers take as nothing to do.
std::string MirelInDunNotice::AttributeKey(const char* part, int dungeonId) {
  const std::string nick = NickName();
  if (nick.empty()) return {};
  return nick + ":" + part + ":DungeonID_" + std::to_string(dungeonId);
}

void MirelInDunNotice::SetServerDungeonOpenTime(int dungeonId, std::int64_t lastTime) {
  SetServerTime(NoticeKey::indun_notice, INDUN_OPENTIME_KEY, dungeonId, lastTime);
}

void MirelInDunNotice::SetServerDungeonRewardTime(int dungeonId, std::int64_t lastTime) {
  SetServerTime(NoticeKey::indun_notice_reward, INDUN_REWARD_KEY, dungeonId, lastTime);
}

void MirelInDunNotice::SetServerTime(NoticeKey kind, const char* part, int dungeonId, std::int64_t lastTime) {
  const std::string key = AttributeKey(part, dungeonId);
  if (key.empty()) return;
  MirelNoticeAttribute& attribute = GetOrCreateNoticeAttribute(kind, key);
  attribute.SetServerLastTime(lastTime);
  _savedDungeonKeys.Save(dungeonId, [this](int id) { return IsDungonNoticeID(id); });
  // The values are filled once per attribute, as group type, row index and dungeon id: a "three"
  // group in row 4 with dungeon 12 gives {2, 4, 12}. CompareAttribute's callers count on this
  // order. A dungeon without a group row gets no values.
  if (attribute.GetValueArray()) return;
  if (const auto row = GameInstantGroupData::FindByDungeonID(dungeonId))
    attribute.SetValueArray({static_cast<std::int64_t>(GroupTypeOf(row->groupType.str())), row->Index, dungeonId});
}

void MirelInDunNotice::SetClientDungeonOpenTime(int dungeonId) {
  const std::string key = AttributeKey(INDUN_OPENTIME_KEY, dungeonId);
  if (!key.empty()) SetClientLastTime(NoticeKey::indun_notice, key);
}

void MirelInDunNotice::SetClientDunegonRewardTime(int dungeonId) {
  const std::string key = AttributeKey(INDUN_REWARD_KEY, dungeonId);
  // Only an existing reward attribute is marked; looking at a dungeon that has none creates
  // nothing.
  if (MirelNoticeAttribute* attribute = FindAttribute(NoticeKey::indun_notice_reward, key))
    attribute->SetClientLastTime();
}

bool MirelInDunNotice::CompareAttribute(int value, std::size_t element) {
  return IsActiveByElement(NoticeKey::indun_notice, element, value) ||
         IsActiveByElement(NoticeKey::indun_notice_reward, element, value);
}

bool MirelInDunNotice::IsMenuNotice() { return IsTreeLit(NoticeKey::indun_notice); }

void MirelInDunNotice::OnResponseInstanceDuingeonNotice(const KVNF::sc_instance_dungeon_list_res& result) {
  if (result.result() != 0) return;
  for (const auto& group : result.opened_groups()) {
    for (const auto& info : group.group_infos()) {
      if (info.last_open_eventtime() >= 1) {
        // An open time wins: such a dungeon does not get its reward time set from the same record.
        SetServerDungeonOpenTime(info.dungeon_id(), info.last_open_eventtime());
      } else if (info.is_received() == 0 && info.reward_receive_state() == 2) {
        // The reward branch takes no time from the record, so the current time serves as the
        // server's.
        SetServerDungeonRewardTime(info.dungeon_id(), MirelUtil::UnixTimeNow());
      }
    }
  }
}

std::string MirelInDunNotice::GetIndunNoticeKeyByMenu() {
  const std::string nick = NickName();
  return nick.empty() ? std::string() : nick + ":" + INDUN_MENU_KEY;
}

MirelInDunNotice::IndunGroupType MirelInDunNotice::GroupTypeOf(const std::string& groupType) {
  if (groupType == "day") return IndunGroupType::day;
  if (groupType == "one") return IndunGroupType::one;
  if (groupType == "three") return IndunGroupType::three;
  return IndunGroupType::MAX;
}
