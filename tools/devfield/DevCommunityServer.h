#pragma once

#include <cstdint>
#include <map>

namespace devgateway { class TunnelCall; }

namespace devfield {

class DevFieldServer;
class DevFieldWorld;
struct DevFieldSession;

// The community server of the five chat tunnels (layers 1 to 5): scope
// logins of the session's character (each keeps the room key it named),
// and chat lines relayed with rising sequence numbers to the sender's own
// circle of the layer (DevFieldChatCircles: its channel, party, guild,
// dimension or alliance), the sender's session too. A line there of a
// character in no such circle reaches no one and comes back to it alone
// as a system line with the client's text (none for a channel).
class DevCommunityServer {
 public:
  explicit DevCommunityServer(DevFieldServer& field) : field_(field) {}
  void Handle(const devgateway::TunnelCall& call);

 private:
  static void Refuse(DevFieldWorld& world, const DevFieldSession& session, std::uint8_t layer);

  DevFieldServer& field_;
  std::map<std::uint8_t, std::int64_t> seq_;  // by circle; guarded by the field server's lock
};

}  // namespace devfield
