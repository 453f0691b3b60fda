#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/AppOptions.h"
#include "engine/core/Log.h"

namespace devfield {
class DevFieldServer;
class DevFieldScenario;
}  // namespace devfield
namespace devgateway {
class DevGateway;
}
namespace devserver {
class DevHttpSite;
class DevWebEndpoints;
}  // namespace devserver

// The local servers of the main road in one process, for the client's
// integration tests and benchmarks: a fresh base folder with the sample
// world's patch set (its bundles and its static data in the launcher's
// single file) served over HTTP with the web endpoints, the loopback
// gateway, and the field server playing the main road's scenario. The
// client then starts from an empty data folder in the base folder.
class LocalFieldServers {
 public:
  LocalFieldServers();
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
  // The servers are held behind pointers, so that a test that only counts
  // the field's requests compiles without the servers' headers.
  devfield::DevFieldServer& field() { return *field_; }
  const devfield::DevFieldServer& field() const { return *field_; }
  devgateway::DevGateway& gateway() { return *gw_; }
  devserver::DevHttpSite& site() { return *site_; }
  devserver::DevWebEndpoints& web() { return *web_; }
  // How many requests of that record name the field has answered.
  std::size_t FieldCount(std::string_view requestName) const;

 private:
  bool BuildPatchSet(std::string* error);

  std::filesystem::path base_;
  std::unique_ptr<devgateway::DevGateway> gw_;
  std::unique_ptr<devfield::DevFieldServer> field_;
  std::unique_ptr<devserver::DevHttpSite> site_;
  std::unique_ptr<devserver::DevWebEndpoints> web_;
  bool attached_ = false;
};
