#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/session/model/BaseSource.h"
#include "ui/hud/menu/NoticeInfo.h"

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

namespace KVNF {
class LoginResult_PCControl_Notice;
class Notice;
}  // namespace KVNF

namespace Data::Notice {

class TargetNoticeInfo;

// The one notice source: records queued by its Set operations (in order)
// until the next publish, with the group that decides how the tree applies
// them. The keys of feature lists and the group of a server key belong to
// the notice manager, which passes them in.
class SourceNoticeInfo : public Core::DataObserver::BaseSource<SourceNoticeInfo> {
 public:
  using Records = std::vector<std::shared_ptr<NoticeInfo>>;
  using NoticeList = google::protobuf::RepeatedPtrField<KVNF::Notice>;
  using LoginNoticeList = google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_Notice>;

  SourceNoticeInfo& SetDisable(const std::string& key);
  SourceNoticeInfo& Set(std::shared_ptr<NoticeInfo> source, NoticeGroupType group);
  // Equal keys are merged into the record queued first.
  SourceNoticeInfo& Set(const Records* source, NoticeGroupType group);
  // The login notices that are not stale against the tree.
  SourceNoticeInfo& Set(const LoginNoticeList* notices, const TargetNoticeInfo* tree,
                        const std::function<NoticeGroupType(const std::string&)>& groupOfKey);
  SourceNoticeInfo& SetPictorial(const NoticeList* notices, const std::function<std::string(const KVNF::Notice&)>& keyOf);
  // One record per collection sort (but the favourites), on while a notice names the sort.
  SourceNoticeInfo& SetCollection(const NoticeList* notices, const std::vector<std::string>& sortNames,
                                  const std::function<std::string(const std::string& sortName)>& keyOf);
  SourceNoticeInfo& SetCashShop(const NoticeList* notices, const std::function<std::string(int category)>& keyOf);

  NoticeGroupType NoticeGroup = NoticeGroupType::None;
  Records NoticeInfoList;

 protected:
  void OnReset() override;
};

}  // namespace Data::Notice
