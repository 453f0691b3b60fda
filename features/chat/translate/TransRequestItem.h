#pragma once

#include <functional>
#include <string>

#include "features/chat/core/ChatCategoryType.h"

// One translation request as the service hands it to its callbacks.
struct TransRequestItem {
  using Callback = std::function<void(const TransRequestItem& item)>;

  int translateId = 0;
  int contextId = 0;
  int cType = 0;
  ChatCategoryType cCategoryType = static_cast<ChatCategoryType>(0);
  std::string chatText;
  std::string src;
  std::string dst;
  std::string transText;
  bool error = false;
  Callback _callback;
  Callback _callback_error;
};
