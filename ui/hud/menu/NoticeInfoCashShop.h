#pragma once

#include <string>

#include "ui/hud/menu/NoticeInfo.h"

namespace KVNF {
class Notice;
}

namespace Data::Notice {

// A cash-shop page's red dot: its page and, as detail ids, product uids.
class NoticeInfoCashShop : public NoticeInfo {
 public:
  explicit NoticeInfoCashShop(std::string key) : NoticeInfo(std::move(key)) {}
  NoticeInfoCashShop(std::string key, const KVNF::Notice& notice);

  int Page = 0;
};

}  // namespace Data::Notice
