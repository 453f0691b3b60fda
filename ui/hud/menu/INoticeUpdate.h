#pragma once

namespace Data::Notice {

class TargetNoticeInfo;

// A view that shows notice badges.
class INoticeUpdate {
 public:
  virtual ~INoticeUpdate() = default;
  virtual void NoticeUpdate(TargetNoticeInfo* data_source) = 0;
};

}  // namespace Data::Notice
