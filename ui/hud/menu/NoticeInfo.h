#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/hud/menu/NoticeKey.h"

namespace KVNF {
class LoginResult_PCControl_Notice;
}

namespace Data::Notice {

// One red-dot record: its key, value (0 off), group, time of the last change
// (UTC seconds, 0 none) and its detail ids, keys and timed details (end
// times on the client's realtime clock). One record may stand under
// several keys of the tree.
class NoticeInfo {
 public:
  explicit NoticeInfo(std::string key = {});
  explicit NoticeInfo(const KVNF::LoginResult_PCControl_Notice& notice, NoticeGroupType group = NoticeGroupType::None);
  NoticeInfo(NoticeGroupType groupType, std::string key, std::int64_t value,
             const std::optional<std::vector<int>>& detailInfoList,
             const std::optional<std::vector<std::string>>& detailKeyList, std::int64_t lastTime);
  virtual ~NoticeInfo() = default;

  NoticeInfo& SetValue(std::int64_t value);
  NoticeInfo& SetGroup(NoticeGroupType group);
  NoticeInfo& SetDetailInformation(const std::vector<int>& list);
  NoticeInfo& SetDetailKey(const std::vector<std::string>& list);
  // Takes the group, value, time and every list of a record of the same key.
  void Copy(const NoticeInfo& source);

  void AddDetailInfo(int value);
  void RemoveDetailInfo(int value);
  void AddRangeDetailInfo(const std::vector<int>& values);
  void RemoveRangeDetailInfo(const std::vector<int>& values);
  bool ContainsDetailInfoList(int value) const;
  bool ContainsDetailInfoList(const std::vector<int>& values) const;
  int DurationCount() const { return endTime ? static_cast<int>(endTime->size()) : 0; }
  // Seconds left of timed detail `index` (negative once past); 0 out of range.
  float GetDuration(int index) const;

  std::string Key;
  std::int64_t Value = 0;
  NoticeGroupType GroupType = NoticeGroupType::None;
  std::int64_t LastTime = 0;
  std::optional<std::vector<int>> DetailInfoList;
  std::optional<std::vector<std::string>> DetailKey;
  std::optional<std::vector<float>> endTime;
  std::optional<std::vector<std::int64_t>> detailDuration;

 private:
  void UpdateValueFromDetails();
};

}  // namespace Data::Notice
