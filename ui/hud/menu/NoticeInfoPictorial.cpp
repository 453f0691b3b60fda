/*
 * Builds a pictorial record from a protobuf notice. Value is taken as sent, not derived from the
 * detail ids, until an edit of those ids recomputes it.
 */
#include "ui/hud/menu/NoticeInfoPictorial.h"

#include <utility>

#include "net/connector/records/shared_texts.pb.h"

namespace Data::Notice {

NoticeInfoPictorial::NoticeInfoPictorial(std::string key, const KVNF::Notice& notice) : NoticeInfo(std::move(key)) {
  GroupType = NoticeGroupType::PictorialTab;
  Value = notice.value();
  Category = notice.category();
  CategoryStr = notice.category_str();
  Index = notice.index();
  SubIndex = notice.sub_index();
  if (!notice.arr_value().empty()) DetailInfoList.emplace(notice.arr_value().begin(), notice.arr_value().end());
}

}  // namespace Data::Notice
