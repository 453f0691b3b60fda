#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "engine/core/Log.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devgateway/DevGateway.h"
#include "tools/devserver/http/DevHttpSite.h"
#include "tools/devserver/http/DevWebEndpoints.h"

// The local servers of the main road in one process, for the client's
// integration tests and benchmarks: a fresh base folder with the sample
// world's patch set (its bundles and its static data in the launcher's
// single file) served over HTTP with the web endpoints, the loopback
// gateway, and the field server playing the main road's scenario. The
// client then starts from an empty data folder in the base folder.
class LocalFieldServers {
 public:
  LocalFieldServers() = default;
  ~LocalFieldServers();
  LocalFieldServers(const LocalFieldServers&) = delete;
  LocalFieldServers& operator=(const LocalFieldServers&) = delete;

  // False, with the reason, when a step fails; Stop cleans up either way.
  bool Start(std::string* error);
  // Stops the servers and removes the base folder.
  void Stop();

  // The settings file the client reads, with the given developer settings
  // (the inside of the "developer" object), and the options that start the
  // client with it on the empty data folder.
  AppOptions ClientOptions(const std::string& developer, engine::LogLevel logLevel) const;

  const std::filesystem::path& base() const { return base_; }
  // The main road's scenario as the field starts with it, for a test to
  // change and set (none, with the reason, when it does not read).
  static std::optional<devfield::DevFieldScenario> MainRoadScenario(std::string* error);
  devfield::DevFieldServer& field() { return field_; }
  const devfield::DevFieldServer& field() const { return field_; }
  devgateway::DevGateway& gateway() { return gw_; }
  devserver::DevHttpSite& site() { return *site_; }
  devserver::DevWebEndpoints& web() { return web_; }

 private:
  bool BuildPatchSet(std::string* error);

  std::filesystem::path base_;
  devgateway::DevGateway gw_;
  devfield::DevFieldServer field_;
  std::unique_ptr<devserver::DevHttpSite> site_;
  devserver::DevWebEndpoints web_;
  bool attached_ = false;
};
