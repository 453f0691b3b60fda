#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One notice the client decides itself: the time of the last event (from
// the server) against the time the player last looked (on this device). It
// is active while the look is older than the event. Both times live in the
// stored preferences under the key followed by ":sever" and ":client".
class MirelNoticeAttribute {
 public:
  static constexpr std::int64_t kUnread = -1;

  const std::string& Key() const { return _key; }
  void SetKey(const std::string& key);
  std::int64_t ValueLong() const { return _value_long; }
  void SetValueLong(std::int64_t value) { _value_long = value; }
  void SetValueArray(std::vector<std::int64_t> values) { _valueArray = std::move(values); }
  const std::optional<std::vector<std::int64_t>>& GetValueArray() const { return _valueArray; }

  // Writes the time when it differs from the one held, then holds it.
  void SetServerLastTime(std::int64_t serverLastTime);
  // The player looks now: written at once.
  void SetClientLastTime();
  // The held server time, read from the store while unread.
  std::int64_t GetServerLastTime();
  // The client time is read from the store first while unread; the server
  // time is not, so an attribute whose event was never set or read is off.
  bool IsActive();

 private:
  static std::int64_t ReadTime(const std::string& storeKey);

  std::string _key;
  std::string _serverKey;
  std::string _clientKey;
  std::int64_t _value_long = 0;
  std::optional<std::vector<std::int64_t>> _valueArray;
  std::int64_t _serverLastTime = kUnread;
  std::int64_t _clientLastTime = kUnread;
};
