/*
 * Builds a cash-shop record from a protobuf notice; Value is not read from the message but is 1
 * when it lists any ids.
 */
#include "ui/hud/menu/NoticeInfoCashShop.h"

#include <utility>

#include "net/connector/records/shared_texts.pb.h"

namespace Data::Notice {

NoticeInfoCashShop::NoticeInfoCashShop(std::string key, const KVNF::Notice& notice) : NoticeInfo(std::move(key)) {
  Page = notice.category();
  if (!notice.arr_value().empty()) DetailInfoList.emplace(notice.arr_value().begin(), notice.arr_value().end());
  Value = notice.arr_value().empty() ? 0 : 1;
}

}  // namespace Data::Notice
