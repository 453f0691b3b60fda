#pragma once

#include <cstdint>
#include <string>

#include "features/chat/emoticon/UIEmoticonItemType.h"

// What one emotion item shows: its type (above a head, the category the
// emotion message carried), the actor it belongs to (0 in the picker), the
// emotion row's key and the size level sent with a message.
struct UIEmoticonItemContext {
  UIEmoticonItemType catagory = UIEmoticonItemType::Emoticon0;
  std::int64_t targetCharID = 0;
  int key = 0;
  int sizeLevel = 0;

  void Reset();
  std::string ToString() const;
  bool operator==(const UIEmoticonItemContext&) const = default;
};
