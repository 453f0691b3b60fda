#pragma once

#include <cstdint>
#include <string>

#include "core/MirelGetItemMessage.h"

// One line about an item that changed hands: its text, the item and tier
// the left-side toast decorates it with, and whether it is a toast, a local
// chat line or both.
class MirelActorItemMessage final : public MirelGetItemMessage {
 public:
  // The toast, then the chat line (when the chat exists).
  void Show() override;
  void Copy(const MirelActorItemMessage& target) { *this = target; }

  int _itemKey = 0;
  std::int64_t _itemCount = 0;
  std::string _msg;
  bool _isShowChatMsg = false;
  bool _isShowToastMsg = false;
  int _tier = 0;
};
