/*
 * Fills a stat list line from either a group row or a stat row, returning the line itself so that
 * calls can be chained with SetOrder and SetValue.
 */
#include "features/servants/model/DataStatView.h"

#include "data/rows/GameStatGroupData.h"
#include "data/rows/GameStateViewData.h"

namespace Data::Servant {

DataStatView& DataStatView::Set(const GameStatGroupData& group) {
  IsGroup = true;
  Key = group.tabID;
  Name = group.stDescString.str();
  GroupId = group.groupID;
  return *this;
}

DataStatView& DataStatView::Set(const GameStateViewData& view) {
  Key = view.key;
  Name = view.stateNameString.str();
  GroupId = view.groupID;
  ValueFormat = view.stateNumString.str();
  ValueDesignType = view.statDesignType;
  Description = view.stateDescString.str();
  HideType = view.isHide;
  // A row without sub-stat references yields an empty list.
  SubStatKey = view.dpRefStatViewKey.value_or(std::vector<std::int32_t>{});
  return *this;
}

}  // namespace Data::Servant
