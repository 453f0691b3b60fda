#pragma once

#include <functional>
#include <string>
#include <utility>

#include "tools/devfield/DevFieldServer.h"
#include "tools/devgateway/DevGateway.h"
#include "tools/devserver/http/DevHttpSite.h"
#include "tools/devserver/http/DevWebEndpoints.h"
#include "tools/devserver/server/DevServerOptions.h"

namespace devserver {

// Owns the devserver's services and starts and stops them together. Each
// service binds its own loopback port; Start brings them up in order and
// stops what it already started when one fails.
class DevServer {
 public:
  explicit DevServer(DevServerOptions options);
  ~DevServer();
  DevServer(const DevServer&) = delete;
  DevServer& operator=(const DevServer&) = delete;

  bool Start(std::string* error = nullptr);
  // Stops the services in reverse order of starting.
  void Stop();

  int HttpPort() const { return http_.Port(); }
  DevHttpSite& Http() { return http_; }
  // The event and auth web endpoints on the HTTP side.
  DevWebEndpoints& Web() { return web_; }
  int GatewayPort() const { return gateway_.Port(); }
  devgateway::DevGateway& Gateway() { return gateway_; }
  const DevServerOptions& Options() const { return options_; }
  // The state file's failed saves: see DevFieldServer::OnSaveFailed.
  void OnSaveFailed(std::function<void(const std::string& why)> handler) { field_.OnSaveFailed(std::move(handler)); }
  std::string SaveFailure() const { return field_.SaveFailure(); }

 private:
  // The gateway gathers its pushes for this long before each send: a
  // crowd's moves reach each peer in one send per turn rather than one
  // each, at a delay well inside a frame.
  static constexpr int kFlushEveryMs = 4;
  // Threads that send a flush's links beside the gateway's: a crowd's
  // flush is one send per link, each with the kernel's delivery to its
  // reader, too long in a row for the last link's push.
  static constexpr int kSendHelpers = 3;

  DevServerOptions options_;
  DevHttpSite http_;
  DevWebEndpoints web_;
  devgateway::DevGateway gateway_;
  devfield::DevFieldServer field_;  // behind the gateway, with a scenario
};

}  // namespace devserver
