#pragma once

#include <cstdint>
#include <map>

namespace devgateway { class TunnelCall; }

namespace devfield {

class DevFieldServer;

// The community server of the five chat tunnels (layers 1 to 5): scope
// logins of the session's character, and chat lines relayed with rising
// sequence numbers to every session whose character logged into the same
// circle (the same layer), the sender's too.
class DevCommunityServer {
 public:
  explicit DevCommunityServer(DevFieldServer& field) : field_(field) {}
  void Handle(const devgateway::TunnelCall& call);

 private:
  DevFieldServer& field_;
  std::map<std::uint8_t, std::int64_t> seq_;  // by circle; guarded by the field server's lock
};

}  // namespace devfield
