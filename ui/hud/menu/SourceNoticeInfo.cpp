/*
 * Collects notice records from single keys, ready records, login data and feature lists into one
 * queue, and marks whether there is something to publish. The group set along the way decides how
 * the notice tree applies the queue: pictorial records replace the old ones, cash shop records are
 * stored under their whole key, and the rest are split into linked keys. Some setters add to the
 * queue while the pictorial and collection ones empty it first, so the order of calls matters.
 */
#include "ui/hud/menu/SourceNoticeInfo.h"

#include <algorithm>
#include <utility>

#include "net/connector/records/shared_texts.pb.h"
#include "ui/hud/menu/NoticeInfoCashShop.h"
#include "ui/hud/menu/NoticeInfoPictorial.h"
#include "ui/hud/menu/TargetNoticeInfo.h"
#include "util/MirelUtil.h"

namespace Data::Notice {

void SourceNoticeInfo::OnReset() {
  NoticeInfoList.clear();
  NoticeGroup = NoticeGroupType::None;
}

SourceNoticeInfo& SourceNoticeInfo::SetDisable(const std::string& key) {
  SetIsUpdate(!key.empty());
  // The group is left as it is, so after a reset the key goes through the tree's default handling.
  if (!key.empty()) NoticeInfoList.push_back(std::make_shared<NoticeInfo>(key));
  return *this;
}

SourceNoticeInfo& SourceNoticeInfo::Set(std::shared_ptr<NoticeInfo> source, NoticeGroupType group) {
  // A null record or an empty key clears the update mark but leaves the group and the records
  // already queued untouched.
  const bool valid = source && !source->Key.empty();
  SetIsUpdate(valid);
  if (valid) {
    NoticeGroup = group;
    NoticeInfoList.push_back(std::move(source));
  }
  return *this;
}

SourceNoticeInfo& SourceNoticeInfo::Set(const Records* source, NoticeGroupType group) {
  if (!source) {
    SetIsUpdate(false);
    return *this;
  }
  SetIsUpdate(!source->empty());
  if (source->empty()) return *this;
  NoticeGroup = group;
  for (const auto& record : *source) {
    if (!record) continue;
    // The queue shares the caller's records, so merging a second record with the same key also
    // changes the object the caller passed in first.
    auto queued = std::find_if(NoticeInfoList.begin(), NoticeInfoList.end(),
                               [&](const std::shared_ptr<NoticeInfo>& q) { return q->Key == record->Key; });
    if (queued != NoticeInfoList.end()) {
      (*queued)->Copy(*record);
    } else {
      NoticeInfoList.push_back(record);
    }
  }
  return *this;
}

SourceNoticeInfo& SourceNoticeInfo::Set(const LoginNoticeList* notices, const TargetNoticeInfo* tree,
                                        const std::function<NoticeGroupType(const std::string&)>& groupOfKey) {
  if (!notices || notices->empty()) return *this;
  for (const auto& notice : *notices) {
    if (notice.name().empty()) continue;
    // A notice without a time counts as happening now, so it normally passes the staleness check
    // below.
    const std::int64_t t = notice.last_time() != 0 ? notice.last_time() : MirelUtil::UnixTimeNow();
    const NoticeInfo* stored = tree ? tree->GetNoticeInfo(notice.name()) : nullptr;
    // An older notice that switches a key on never overwrites a newer state.
    if (stored && notice.value() >= 1 && stored->LastTime > t) continue;
    // The group goes into each record and not into NoticeGroup, because one login list can mix
    // groups. With a record stored at time 200, a notice of value 1 at 150 is dropped, while one
    // of value 0 at 150 is still queued.
    const NoticeGroupType group = groupOfKey ? groupOfKey(notice.name()) : NoticeGroupType::None;
    NoticeInfoList.push_back(std::make_shared<NoticeInfo>(notice, group));
  }
  SetIsUpdate(!NoticeInfoList.empty());
  return *this;
}

SourceNoticeInfo& SourceNoticeInfo::SetPictorial(const NoticeList* notices,
                                                 const std::function<std::string(const KVNF::Notice&)>& keyOf) {
  // Marked for update even when the list is null or empty: the tree then removes its old pictorial
  // records and stores none.
  SetIsUpdate(true);
  NoticeGroup = NoticeGroupType::PictorialTab;
  NoticeInfoList.clear();
  if (notices)
    for (const auto& notice : *notices)
      NoticeInfoList.push_back(std::make_shared<NoticeInfoPictorial>(keyOf ? keyOf(notice) : std::string(), notice));
  return *this;
}

SourceNoticeInfo& SourceNoticeInfo::SetCollection(const NoticeList* notices, const std::vector<std::string>& sortNames,
                                                  const std::function<std::string(const std::string&)>& keyOf) {
  NoticeGroup = NoticeGroupType::Collection;
  NoticeInfoList.clear();
  SetIsUpdate(true);
  for (const std::string& sort : sortNames) {
    // Matches anywhere in the name, so every sort containing this word is left out.
    if (sort.find("favorites") != std::string::npos) continue;
    bool on = false;
    if (notices)
      on = std::any_of(notices->begin(), notices->end(), [&](const KVNF::Notice& n) { return n.category_str() == sort; });
    // Sorts without a notice are queued with value 0, so that the tree switches off what an
    // earlier update switched on. With sorts a and b and one notice naming b, a gets 0 and b gets
    // 1.
    NoticeInfoList.push_back(std::make_shared<NoticeInfo>(NoticeGroupType::Collection, keyOf ? keyOf(sort) : sort,
                                                          on ? 1 : 0, std::nullopt, std::vector<std::string>{sort}, 0));
  }
  return *this;
}

SourceNoticeInfo& SourceNoticeInfo::SetCashShop(const NoticeList* notices, const std::function<std::string(int)>& keyOf) {
  if (!notices || notices->empty()) {
    SetIsUpdate(false);
    return *this;
  }
  NoticeGroup = NoticeGroupType::CashShop;
  for (const auto& notice : *notices) {
    auto record = std::make_shared<NoticeInfoCashShop>(keyOf ? keyOf(notice.category()) : std::string(), notice);
    // The records are added to whatever is already queued, and the group is also written on each
    // one, since the tree can look records up by their own group.
    record->GroupType = NoticeGroupType::CashShop;
    NoticeInfoList.push_back(std::move(record));
  }
  return *this;
}

}  // namespace Data::Notice
