/*
 * Keeps the show switches in a map backed by the device preferences: reads fill the map on demand,
 * writes go to both.
 */
#include "ui/hud/notice/GameOptionContext.h"

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "ui/hud/menu/NoticeKeys.h"

using Data::Notice::NoticeKeys;

bool GameOptionContext::IsOnOffOptionValue(NoticeKey key) {
  auto it = _optionValues.find(key);
  if (it == _optionValues.end()) {
    // A first read stores its value back through the setter, so a missing switch becomes a stored
    // 1, and a stored 0 raises the hide event.
    const int stored = engine::Prefs::Instance().GetInt(NoticeKeys::Name(key), 1);
    SetOnOffOptionValue(key, stored);
    it = _optionValues.find(key);
  }
  return it->second == 1;
}

void GameOptionContext::SetOnOffOptionValue(NoticeKey key, int value) {
  engine::Prefs::Instance().SetInt(NoticeKeys::Name(key), value);
  _optionValues[key] = value;
  if (value == 0) OnOptionShowOffEvent.Invoke(key);
}

void GameOptionContext::SetOnOffOptionValue(const std::string& key, int value) {
  const auto parsed = NoticeKeys::Parse(key);
  // An unknown name is logged and changes nothing.
  if (!parsed) {
    engine::Log::Error("GameOptionContext", "Error : Cannot convert from string to NoticeKey. - strKey : {}", key);
    return;
  }
  SetOnOffOptionValue(*parsed, value);
}
