#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/hud/menu/TargetNoticeInfo.h"

namespace Data::Notice {

// Data.Notice.Main: the notice tree the data observer holds, group queries
// and the per-player mark of time-limited packages opened once.
class Main {
 public:
  static TargetNoticeInfo* NoticeInfo() { return TargetNoticeInfo::Get(); }
  // Tells the views subscribed to the tree again.
  static void ForceUpdate();
  static void RemoveNoticeByGroupType(NoticeGroupType groupType, bool forceUpdate);
  static bool GetNoticeStateByGroup(NoticeGroupType type);
  // lastTime: the latest time among the group's records that are on; an
  // entry that is on without a time does not count.
  static bool GetNoticeStateByGroup(NoticeGroupType type, std::int64_t& lastTime);
  // The group's records, one per key, null where one is not an M; none when
  // the group has no entry.
  template <class M>
  static std::optional<std::vector<M*>> GetNoticeInfoList(NoticeGroupType type) {
    TargetNoticeInfo* tree = NoticeInfo();
    if (!tree) return std::nullopt;
    std::optional<std::vector<M*>> out;
    for (const auto& [key, record] : tree->TotalNoticeInfoDic) {
      if (!record || record->GroupType != type) continue;
      if (!out) out.emplace();
      out->push_back(dynamic_cast<M*>(record.get()));
    }
    return out;
  }
  template <class M>
  static M* GetNoticeInfo(const std::string& key) {
    TargetNoticeInfo* tree = NoticeInfo();
    return tree ? dynamic_cast<M*>(tree->GetNoticeInfo(key)) : nullptr;
  }
  static bool GetTimeLimitedPackageFirstOpened(int uid, const std::string& sub_id);
  static void SetTimeLimitedPackageFirstOpened(int uid, const std::string& sub_id);

 private:
  static std::optional<std::string> PackageKey(int uid);
};

}  // namespace Data::Notice
