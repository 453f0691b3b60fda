#pragma once

#include <cstdint>

namespace devgateway { class TunnelCall; }

namespace devfield {

class DevFieldServer;

// The scripted community server of the five chat tunnels (layers 1 to 5):
// scope logins of the session's character and chat lines echoed back to
// their circle with rising sequence numbers.
class DevCommunityServer {
 public:
  explicit DevCommunityServer(DevFieldServer& field) : field_(field) {}
  void Handle(const devgateway::TunnelCall& call);

 private:
  DevFieldServer& field_;
  std::int64_t seq_ = 0;  // guarded by the field server's lock
};

}  // namespace devfield
