#pragma once

#include <map>
#include <string>

#include "engine/core/Event.h"
#include "ui/hud/menu/NoticeKey.h"

// The player's show switch of each action-center kind: one stored integer
// per notice kind, under the kind's name (1 show, 0 hide; missing counts as
// 1). The switches belong to the device, not to a character.
class GameOptionContext {
 public:
  using NoticeKey = Data::Notice::NoticeKey;

  bool IsOnOffOptionValue(NoticeKey key);
  // Stores the switch at once; switching off raises OnOptionShowOffEvent.
  void SetOnOffOptionValue(NoticeKey key, int value);
  void SetOnOffOptionValue(const std::string& key, int value);

  engine::Event<NoticeKey> OnOptionShowOffEvent;

 private:
  std::map<NoticeKey, int> _optionValues;
};
