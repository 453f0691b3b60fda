#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "net/session/model/BaseTarget.h"
#include "net/session/model/ITarget.h"
#include "ui/hud/menu/NoticeInfo.h"
#include "ui/hud/menu/SourceNoticeInfo.h"

namespace Data::Notice {

// The notice tree: records by key. A key "R#B" or "R#B|c1|c2" also keeps
// its root R (and the master R#B of grandchildren R#B#c) on while any
// linked key below is on. Applies the published source by its group.
class TargetNoticeInfo : public Core::DataObserver::BaseTarget<TargetNoticeInfo>,
                         public Core::DataObserver::ITarget<SourceNoticeInfo> {
 public:
  void OnUpdate(SourceNoticeInfo& dataSource) override;

  bool IsEnable(const std::string& key) const;
  std::int64_t GetValue(const std::string& key) const;
  NoticeInfo* GetNoticeInfo(const std::string& key) const;
  std::int64_t GetCountByStartsWithKey(const std::string& key);
  std::vector<std::shared_ptr<NoticeInfo>> GetByStartsWithKey(const std::string& start_with_key);
  void RemoveByGroupType(NoticeGroupType group_type);

  std::map<std::string, std::shared_ptr<NoticeInfo>> TotalNoticeInfoDic;

  // The action center's entries that a record switched on under one of
  // its notice kinds raises: the kind's name and the record's time.
  static engine::Event<const std::string&, std::int64_t>& OnActiveNotice();

 private:
  void ApplyKeyed(const std::shared_ptr<NoticeInfo>& record);
  void Store(const std::string& key, const std::shared_ptr<NoticeInfo>& record);
  void Link(const std::string& master, const std::string& key) { _keyLinks[master].insert(key); }
  void RefreshMaster(const std::string& master);

  std::string _tempSearchKey;
  std::vector<std::string> _keysToRemove;
  std::map<std::string, std::set<std::string>> _keyLinks;
};

}  // namespace Data::Notice
