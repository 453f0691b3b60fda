#pragma once

#include <charconv>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

#include <nlohmann/json.hpp>

namespace devfield {

// One gateway session (a client's connection) as the world sees it: who
// logged in, which character it plays and where that character is on the
// road into the field. What outlives the session lives in the character's
// state (DevFieldCharacter).
struct DevFieldSession {
  int id = 0;
  std::string account;
  int loginType = -1;
  bool loggedIn = false;
  std::int64_t characterId = 0;  // the selected character; 0 none
  std::int64_t seq = 0;          // of the last channel-enter answer
  bool relayStarted = false;
  bool inField = false;          // its character stands in the field, seen by the others
  std::string capsule;           // the capsule the last channel-enter answer named
  // The capsule's own instance the character stands in (a dungeon run's),
  // empty for the one everyone shares: only those in the same instance see
  // one another.
  std::string room;
  // The dimension (server world) it stands in, as its record named it when
  // it came into the capsule (0: none named): the capsule of one dimension
  // is apart from the same capsule of another.
  int dimension = 0;
  float arrival[3] = {0, 0, 0};  // and its arrival point, in that capsule's frame
  bool arrivalIsPlace = false;   // the arrival is where the character stands (a portal, its stored place)
  // The community layers it logged into, with the room key each login named.
  std::map<std::uint8_t, std::int64_t> community;
  // The features' parts while no character is selected (see DevFieldCall::Part).
  nlohmann::json features = nlohmann::json::object();
  // What the features keep for this connection alone, never saved (the
  // item subscriptions...), by feature.
  nlohmann::json link = nlohmann::json::object();

  bool Selected() const { return characterId != 0; }
  // Where the character stands as the world tells the capsules apart: the
  // capsule, with its instance when it has one of its own and its
  // dimension when it names one ("cap1@room#2").
  std::string Place() const {
    std::string place = room.empty() ? capsule : capsule + "@" + room;
    if (dimension != 0) place += "#" + std::to_string(dimension);
    return place;
  }
  // Whether Place() is `place`, without making its text (a push to a
  // capsule asks it of every session).
  bool IsAt(std::string_view place) const {
    if (!place.starts_with(capsule)) return false;
    place.remove_prefix(capsule.size());
    if (!room.empty()) {
      if (!place.starts_with('@') || !place.substr(1).starts_with(room)) return false;
      place.remove_prefix(1 + room.size());
    }
    if (dimension == 0) return place.empty();
    char digits[16];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, dimension);
    return error == std::errc() && place.starts_with('#') &&
           place.substr(1) == std::string_view(digits, static_cast<std::size_t>(end - digits));
  }
};

}  // namespace devfield
