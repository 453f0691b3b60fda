/*
 * Holds a notice's two times in memory over decimal text in the preferences, so that the store is
 * read only while a time is unread and a look older than the event lights the notice.
 */
#include "ui/hud/notice/MirelNoticeAttribute.h"

#include <charconv>

#include "engine/io/Prefs.h"
#include "util/MirelUtil.h"

void MirelNoticeAttribute::SetKey(const std::string& key) {
  _key = key;
  // The suffix is spelt as the stored preferences have it.
  _serverKey = key + ":sever";
  _clientKey = key + ":client";
}

void MirelNoticeAttribute::SetServerLastTime(std::int64_t serverLastTime) {
  if (serverLastTime != _serverLastTime)
    engine::Prefs::Instance().SetString(_serverKey, std::to_string(serverLastTime));
  _serverLastTime = serverLastTime;
}

void MirelNoticeAttribute::SetClientLastTime() {
  _clientLastTime = MirelUtil::UnixTimeNow();
  engine::Prefs::Instance().SetString(_clientKey, std::to_string(_clientLastTime));
}

std::int64_t MirelNoticeAttribute::GetServerLastTime() {
  if (_serverLastTime == kUnread) _serverLastTime = ReadTime(_serverKey);
  return _serverLastTime;
}

bool MirelNoticeAttribute::IsActive() {
  if (_clientLastTime == kUnread) _clientLastTime = ReadTime(_clientKey);
  // Server 100 against client 90 is active; equal times are not.
  return _clientLastTime < _serverLastTime;
}

std::int64_t MirelNoticeAttribute::ReadTime(const std::string& storeKey) {
  const std::string text = engine::Prefs::Instance().GetString(storeKey, "0");
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text with trailing characters, such as 12x, or with no digits counts as unread, whereas a
  // missing key reads as 0.
  if (error != std::errc() || end != text.data() + text.size()) return kUnread;
  return value;
}
