#pragma once

#include "features/chat/emoticon/UIEmoticonItemType.h"

// One bookmark: an item's position in its type's list, and the type.
struct EmoticonBookmarkData {
  int index = 0;
  UIEmoticonItemType type = UIEmoticonItemType::Emoticon0;
  bool operator==(const EmoticonBookmarkData&) const = default;
};
