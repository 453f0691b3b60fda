/*
 * Adds to the common red-dot record the category and index fields that its constructor fills from
 * a protobuf notice.
 */
#pragma once

#include <string>

#include "ui/hud/menu/NoticeInfo.h"

namespace KVNF {
class Notice;
}

namespace Data::Notice {

// A pictorial-book entry's red dot.
class NoticeInfoPictorial : public NoticeInfo {
 public:
  NoticeInfoPictorial(std::string key, const KVNF::Notice& notice);

  int Category = 0;
  std::string CategoryStr;
  int Index = 0;
  int SubIndex = 0;
};

}  // namespace Data::Notice
