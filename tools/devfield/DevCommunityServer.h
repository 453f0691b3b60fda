#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace devgateway { class TunnelCall; }

namespace devfield {

class DevFieldServer;
class DevFieldWorld;
struct DevFieldSession;

// The community server of the five chat tunnels (layers 1 to 5): scope
// logins of the session's character, and chat lines relayed with rising
// sequence numbers to every session whose character logged into the same
// circle (the same layer), the sender's too. The party and guild circles
// reach only the sender's own party or guild; a line there of a character
// in none reaches no one and comes back to it alone as a system line with
// the client's text.
class DevCommunityServer {
 public:
  explicit DevCommunityServer(DevFieldServer& field) : field_(field) {}
  void Handle(const devgateway::TunnelCall& call);

 private:
  static constexpr std::uint8_t kPartyCircle = 2, kGuildCircle = 3;

  // Who reads a circle's lines of the character: its party's or guild's
  // members (none when it has none), or anyone logged in for other circles.
  static std::optional<std::vector<std::int64_t>> Members(DevFieldWorld& world, std::uint8_t layer,
                                                          std::int64_t character);
  static void Refuse(DevFieldWorld& world, const DevFieldSession& session, std::uint8_t layer);

  DevFieldServer& field_;
  std::map<std::uint8_t, std::int64_t> seq_;  // by circle; guarded by the field server's lock
};

}  // namespace devfield
