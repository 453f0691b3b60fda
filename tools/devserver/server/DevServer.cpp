/*
 * Brings up the HTTP site, then the gateway, then the field server if a scenario is given, and
 * takes down what already runs when a later step fails. The headers, faults and web routes are set
 * before the site starts, so the first request already meets them. Stop serves failed starts,
 * callers and the destructor alike, so it must bear being called more than once.
 */
#include "tools/devserver/server/DevServer.h"

#include <system_error>

namespace devserver {

// Members are initialised in the order of their declaration, so options_ is filled before http_
// and gateway_ read it; the parameter itself has been moved from by then.
DevServer::DevServer(DevServerOptions options)
    : options_(std::move(options)),
      http_(options_.root),
      gateway_(devgateway::DevGateway::Options{.port = static_cast<std::uint16_t>(options_.gatewayPort),
                                               .flushEveryMs = kFlushEveryMs,
                                               .sendHelpers = kSendHelpers}) {}

DevServer::~DevServer() { Stop(); }

bool DevServer::Start(std::string* error) {
  std::error_code ec;
  if (!std::filesystem::is_directory(options_.root, ec)) {
    if (error) *error = "root folder not found: " + options_.root.string();
    return false;
  }
  std::string why;
  if (!options_.country.empty()) http_.SetHeader("countryCode", options_.country);
  for (const std::string& fault : options_.faults) http_.Faults().Parse(fault);
  if (!options_.postal.empty()) http_.SetHeader("postalCode", options_.postal);
  web_.Install(http_);
  if (!http_.Start(options_.httpPort, &why)) {
    if (error) *error = "HTTP: " + why;
    return false;
  }
  if (!gateway_.Start(&why)) {
    Stop();
    if (error) *error = "gateway: " + why;
    return false;
  }
  if (!options_.scenario.empty()) {
    if (!field_.LoadScenario(options_.scenario, &why)) {
      Stop();
      if (error) *error = "scenario: " + why;
      return false;
    }
    if (!options_.state.empty() && !field_.UseStateFile(options_.state, &why)) {
      Stop();
      if (error) *error = "state: " + why;
      return false;
    }
    // Asked for only after http_.Start, when a port of 0 has been replaced by the one taken.
    field_.SetWebBase(http_.BaseUrl());
    field_.Attach(gateway_);
  }
  return true;
}

void DevServer::Stop() {
  // The gateway stops first so that no tunnel call reaches the field server
  // while it lets go of the gateway's layers.
  gateway_.Stop();
  field_.Detach();
  http_.Stop();
}

}  // namespace devserver
