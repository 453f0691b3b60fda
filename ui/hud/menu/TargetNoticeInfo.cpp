/*
 * Keeps the notice records by key and answers whether a key is on, how many keys share a prefix
 * and which records they hold. Updates come from the notice source, whose group picks between
 * replacing, storing and splitting the key. A split key such as a#b|c also maintains its parents,
 * a#b and a, which exist only while a key linked below them is on. Switching on certain kinds also
 * raises a shared event.
 */
#include "ui/hud/menu/TargetNoticeInfo.h"

#include <array>
#include <string_view>

#include "ui/hud/menu/NoticeKeys.h"
#include "util/StringHelpers.h"

namespace Data::Notice {

namespace {

// The notice kinds whose records switch on an action-center entry.
bool IsActionCenterKind(NoticeKey key) {
  static constexpr std::array kKinds{NoticeKey::post_item,          NoticeKey::friend_recv,
                                     NoticeKey::char_constellation, NoticeKey::ttower_notice,
                                     NoticeKey::mission_notice,     NoticeKey::guild_attendance,
                                     NoticeKey::guild_attendance_reward, NoticeKey::guild_waitting_member,
                                     NoticeKey::clt_notice,         NoticeKey::summon_notice_evolvable,
                                     NoticeKey::summon_notice_skill_lvup, NoticeKey::exchange_notice,
                                     NoticeKey::inven_notice_purchaseable, NoticeKey::housing_notice};
  for (NoticeKey k : kKinds)
    if (k == key) return true;
  return false;
}

}  // namespace

// One event shared by every instance, built on first use.
engine::Event<const std::string&, std::int64_t>& TargetNoticeInfo::OnActiveNotice() {
  static engine::Event<const std::string&, std::int64_t> event;
  return event;
}

bool TargetNoticeInfo::IsEnable(const std::string& key) const { return GetValue(key) > 0; }

// A missing record reads as 0, the same as one switched off. RefreshMaster relies on this when a
// linked key has been erased.
std::int64_t TargetNoticeInfo::GetValue(const std::string& key) const {
  const NoticeInfo* record = GetNoticeInfo(key);
  return record ? record->Value : 0;
}

// The map keeps ownership, so the pointer should not be held across an update, which may erase or
// replace the record.
NoticeInfo* TargetNoticeInfo::GetNoticeInfo(const std::string& key) const {
  const auto it = TotalNoticeInfoDic.find(key);
  return it == TotalNoticeInfoDic.end() ? nullptr : it->second.get();
}

// This is a plain text prefix: a#b matches itself, a#b#c and also a#bc. Values are not checked, so
// records that are switched off count too.
std::int64_t TargetNoticeInfo::GetCountByStartsWithKey(const std::string& key) {
  _tempSearchKey = key;
  std::int64_t count = 0;
  for (const auto& [k, record] : TotalNoticeInfoDic)
    if (k.starts_with(_tempSearchKey)) ++count;
  return count;
}

std::vector<std::shared_ptr<NoticeInfo>> TargetNoticeInfo::GetByStartsWithKey(const std::string& start_with_key) {
  _tempSearchKey = start_with_key;
  std::vector<std::shared_ptr<NoticeInfo>> out;
  for (const auto& [k, record] : TotalNoticeInfoDic)
    if (k.starts_with(_tempSearchKey)) out.push_back(record);
  return out;
}

void TargetNoticeInfo::RemoveByGroupType(NoticeGroupType group_type) {
  // Keys are gathered first because erasing inside the loop would invalidate the iterator it
  // stands on.
  _keysToRemove.clear();
  for (const auto& [k, record] : TotalNoticeInfoDic)
    if (record && record->GroupType == group_type) _keysToRemove.push_back(k);
  for (const std::string& k : _keysToRemove) TotalNoticeInfoDic.erase(k);
}

void TargetNoticeInfo::Store(const std::string& key, const std::shared_ptr<NoticeInfo>& record) {
  TotalNoticeInfoDic[key] = record;
}

void TargetNoticeInfo::OnUpdate(SourceNoticeInfo& dataSource) {
  switch (dataSource.NoticeGroup) {
    case NoticeGroupType::PictorialTab:
      // The new list is complete, so a record missing from it must disappear; an empty list clears
      // the whole group.
      RemoveByGroupType(NoticeGroupType::PictorialTab);
      for (const auto& record : dataSource.NoticeInfoList)
        if (record) Store(record->Key, record);
      return;
    case NoticeGroupType::CashShop:
      // Records overwrite those with equal keys, and keys not in the list stay as they were.
      for (const auto& record : dataSource.NoticeInfoList)
        if (record) Store(record->Key, record);
      return;
    default:
      for (const auto& record : dataSource.NoticeInfoList)
        if (record) ApplyKeyed(record);
  }
}

// Splits the key at # into a root and segments, and each segment at | into a master and its
// children. For a#b|c|d with value 1 it stores a#b#c and a#b#d, then sets a#b and a to 1. With
// value 0 it erases the two children, and each parent goes too unless another linked key is still
// on.
void TargetNoticeInfo::ApplyKeyed(const std::shared_ptr<NoticeInfo>& record) {
  const std::vector<std::string> parts = StringHelpers::Split(record->Key, '#');
  const std::string& root = parts.front();
  if (parts.size() == 1) {
    // A plain key is never removed by an update, only switched off.
    Store(record->Key, record);
  } else {
    for (std::size_t i = 1; i < parts.size(); ++i) {
      const std::vector<std::string> segment = StringHelpers::Split(parts[i], '|');
      const std::string master = root + "#" + segment.front();
      if (segment.size() > 1) {
        for (std::size_t c = 1; c < segment.size(); ++c) {
          const std::string grandchild = master + "#" + segment[c];
          if (record->Value != 0) {
            Store(grandchild, record);
          } else {
            TotalNoticeInfoDic.erase(grandchild);
          }
          // The link is made even when the child was just erased; an absent child reads as 0 and
          // does not keep its master on.
          Link(master, grandchild);
        }
        // Must come before the root is refreshed, because the root reads this master's value.
        RefreshMaster(master);
      } else if (record->Value != 0) {
        Store(master, record);
      } else {
        TotalNoticeInfoDic.erase(master);
      }
      Link(root, master);
    }
    RefreshMaster(root);
  }
  // Raised with the root key and not the full one, after the tree is up to date, so a listener
  // sees the new state.
  if (record->Value >= 1)
    if (const std::optional<NoticeKey> kind = NoticeKeys::Parse(root); kind && IsActionCenterKind(*kind))
      OnActiveNotice().Invoke(root, record->LastTime);
}

// Makes a parent key mirror its links: 1 as soon as one linked key is not 0, otherwise erased.
// With children at 0 and 1 it becomes 1; with both at 0, or with no links at all, it is removed.
void TargetNoticeInfo::RefreshMaster(const std::string& master) {
  auto it = TotalNoticeInfoDic.find(master);
  // A record is put in place first so that there is one to switch on; if no linked key is on, it
  // is erased again at the end.
  if (it == TotalNoticeInfoDic.end() || !it->second)
    it = TotalNoticeInfoDic.insert_or_assign(master, std::make_shared<NoticeInfo>(master)).first;
  const auto links = _keyLinks.find(master);
  if (links != _keyLinks.end()) {
    for (const std::string& key : links->second) {
      if (GetValue(key) != 0) {
        it->second->Value = 1;
        return;
      }
    }
  }
  TotalNoticeInfoDic.erase(it);
}

}  // namespace Data::Notice
