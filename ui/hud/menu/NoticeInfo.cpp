/*
 * Builds red-dot records from a login notice or from plain values, and edits their detail ids.
 * Adding or removing ids recomputes Value from what is left, while SetValue and
 * SetDetailInformation each touch only their own field. The lists are optional: the constructor
 * reading a notice leaves an empty one unset, so readers must test for presence first.
 */
#include "ui/hud/menu/NoticeInfo.h"

#include <algorithm>
#include <utility>

#include "core/MirelClock.h"
#include "net/connector/records/shared_texts.pb.h"
#include "util/MirelUtil.h"

namespace Data::Notice {

NoticeInfo::NoticeInfo(std::string key) : Key(std::move(key)) {}

NoticeInfo::NoticeInfo(const KVNF::LoginResult_PCControl_Notice& notice, NoticeGroupType group)
    : Key(notice.name()), Value(notice.value()), GroupType(group) {
  // A notice sent without a time counts as changed now, since 0 in LastTime stands for no time.
  LastTime = notice.last_time() != 0 ? notice.last_time() : MirelUtil::UnixTimeNow();
  if (!notice.detail_infos().empty()) DetailInfoList.emplace(notice.detail_infos().begin(), notice.detail_infos().end());
  if (!notice.detail_duration().empty()) {
    detailDuration.emplace(notice.detail_duration().begin(), notice.detail_duration().end());
    endTime.emplace();
    // The clock is read once, so all end times share one base: at 100 s, durations of 30 and 60
    // become 130 and 160.
    const float now = MirelClock::RealtimeSinceStartup();
    for (std::int64_t seconds : *detailDuration) endTime->push_back(now + static_cast<float>(seconds));
  }
  if (!notice.detail_key().empty()) DetailKey.emplace(notice.detail_key().begin(), notice.detail_key().end());
}

NoticeInfo::NoticeInfo(NoticeGroupType groupType, std::string key, std::int64_t value,
                       const std::optional<std::vector<int>>& detailInfoList,
                       const std::optional<std::vector<std::string>>& detailKeyList, std::int64_t lastTime)
    : Key(std::move(key)),
      Value(value),
      GroupType(groupType),
      LastTime(lastTime),
      DetailInfoList(detailInfoList),
      DetailKey(detailKeyList) {}

NoticeInfo& NoticeInfo::SetValue(std::int64_t value) {
  Value = value;
  return *this;
}

NoticeInfo& NoticeInfo::SetGroup(NoticeGroupType group) {
  GroupType = group;
  return *this;
}

// An empty list is ignored rather than clearing the earlier ids, and Value is not recomputed here.
NoticeInfo& NoticeInfo::SetDetailInformation(const std::vector<int>& list) {
  if (!list.empty()) DetailInfoList = list;
  return *this;
}

NoticeInfo& NoticeInfo::SetDetailKey(const std::vector<std::string>& list) {
  if (!list.empty()) DetailKey = list;
  return *this;
}

// Does nothing when the keys differ. Only the base fields are taken: the page of a cash-shop
// record or the category of a pictorial one stays as it was.
void NoticeInfo::Copy(const NoticeInfo& source) {
  if (source.Key != Key || &source == this) return;
  GroupType = source.GroupType;
  Value = source.Value;
  LastTime = source.LastTime;
  DetailInfoList = source.DetailInfoList;
  DetailKey = source.DetailKey;
  endTime = source.endTime;
  detailDuration = source.detailDuration;
}

// Reduces Value to 1 or 0, so a larger number set earlier is lost at the next edit of the ids.
void NoticeInfo::UpdateValueFromDetails() { Value = DetailInfoList && !DetailInfoList->empty() ? 1 : 0; }

void NoticeInfo::AddDetailInfo(int value) {
  if (!DetailInfoList) DetailInfoList.emplace();
  // An id already listed is not added twice, but Value is still recomputed.
  if (std::find(DetailInfoList->begin(), DetailInfoList->end(), value) == DetailInfoList->end())
    DetailInfoList->push_back(value);
  UpdateValueFromDetails();
}

void NoticeInfo::RemoveDetailInfo(int value) {
  // Without a list, Value stays as it was, since it may have been set without any ids.
  if (!DetailInfoList) return;
  std::erase(*DetailInfoList, value);
  UpdateValueFromDetails();
}

void NoticeInfo::AddRangeDetailInfo(const std::vector<int>& values) {
  if (!DetailInfoList) DetailInfoList.emplace();
  for (int v : values)
    if (std::find(DetailInfoList->begin(), DetailInfoList->end(), v) == DetailInfoList->end())
      DetailInfoList->push_back(v);
  UpdateValueFromDetails();
}

void NoticeInfo::RemoveRangeDetailInfo(const std::vector<int>& values) {
  // Unlike the single removal, this creates a missing list, so Value then becomes 0 even if it was
  // set by hand.
  if (!DetailInfoList) DetailInfoList.emplace();
  for (int v : values) {
    auto it = std::find(DetailInfoList->begin(), DetailInfoList->end(), v);
    if (it != DetailInfoList->end()) DetailInfoList->erase(it);
  }
  UpdateValueFromDetails();
}

bool NoticeInfo::ContainsDetailInfoList(int value) const {
  return DetailInfoList && std::find(DetailInfoList->begin(), DetailInfoList->end(), value) != DetailInfoList->end();
}

bool NoticeInfo::ContainsDetailInfoList(const std::vector<int>& values) const {
  // An empty set of values gives true when a list exists, but false when there is none.
  if (!DetailInfoList) return false;
  return std::all_of(values.begin(), values.end(), [this](int v) { return ContainsDetailInfoList(v); });
}

float NoticeInfo::GetDuration(int index) const {
  // DurationCount is 0 without end times, so this test also guards the dereference below. With an
  // end time of 130 and the clock at 110, the result is 20.
  if (index < 0 || index >= DurationCount()) return 0.0f;
  return (*endTime)[static_cast<std::size_t>(index)] - MirelClock::RealtimeSinceStartup();
}

}  // namespace Data::Notice
