#pragma once

#include <optional>
#include <string>

#include "net/connector/records/shared_texts.pb.h"

// One line of the status popup's lists: a group title (key 0, the group's
// title key) or a stat with the server's item, placed by its group's order
// and its own view order. hideOption 0 is never listed, 1 is listed on its
// tab and in tooltips, 2 only in tooltips.
struct StatListItemData {
  int Key = 0;
  std::optional<KVNF::TextItem> TextItem;
  int TabID = 0;
  int GroupID = 0;
  int groupOrder = 0;
  int viewOrder = 0;
  int hideOption = 0;
  bool IsGroupTitle = false;
  std::string StDescString;
};
