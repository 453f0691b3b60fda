#include "tools/devserver/server/DevServer.h"

#include <system_error>

namespace devserver {

DevServer::DevServer(DevServerOptions options)
    : options_(std::move(options)),
      http_(options_.root),
      gateway_(devgateway::DevGateway::Options{.port = static_cast<std::uint16_t>(options_.gatewayPort)}) {}

DevServer::~DevServer() { Stop(); }

bool DevServer::Start(std::string* error) {
  std::error_code ec;
  if (!std::filesystem::is_directory(options_.root, ec)) {
    if (error) *error = "root folder not found: " + options_.root.string();
    return false;
  }
  std::string why;
  if (!http_.Start(options_.httpPort, &why)) {
    if (error) *error = "HTTP: " + why;
    return false;
  }
  if (!gateway_.Start(&why)) {
    Stop();
    if (error) *error = "gateway: " + why;
    return false;
  }
  // Start further services here; on failure call Stop() and return false.
  return true;
}

void DevServer::Stop() {
  // Stop further services here, before the gateway.
  gateway_.Stop();
  http_.Stop();
}

}  // namespace devserver
