/*
 * Assembles a patch set, a gateway, a field server and an HTTP site around one temporary folder,
 * and writes the JSON files that tell the client where they are. Start works in order of
 * dependency, since the version list needs the gateway's port and the site's address.
 * ClientOptions then needs a started site. Stop undoes as much as was set up, so it also serves
 * after a failed Start and from the destructor.
 */
#include "tests/support/LocalFieldServers.h"

#include <stdlib.h>

#include <fstream>

#include "engine/io/Files.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devgateway/DevGateway.h"
#include "tools/devserver/http/DevHttpSite.h"
#include "tools/devserver/http/DevWebEndpoints.h"
#include "tools/bundlepacker/BundlePacker.h"
#include "tools/bundlepacker/PatchSetBuilder.h"
#include "tools/tablebuilder/TableBuilder.h"

namespace fs = std::filesystem;

// The HTTP site is not made here because it needs the base folder, so site() may be used only
// after a successful Start.
LocalFieldServers::LocalFieldServers()
    : gw_(std::make_unique<devgateway::DevGateway>()),
      field_(std::make_unique<devfield::DevFieldServer>()),
      web_(std::make_unique<devserver::DevWebEndpoints>()) {}

LocalFieldServers::~LocalFieldServers() { Stop(); }

std::size_t LocalFieldServers::FieldCount(std::string_view requestName) const { return field_->Count(requestName); }

bool LocalFieldServers::Start(std::string* error) {
  // mkdtemp replaces the X's in place, hence a writable array. base_ is set only once the folder
  // exists, so Stop never removes a folder that was not created here.
  char pattern[] = "/tmp/mirel-field-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    *error = "no temporary folder";
    return false;
  }
  base_ = pattern;
  fs::create_directories(base_ / "root");
  fs::create_directories(base_ / "data");
  if (!BuildPatchSet(error)) return false;
  // A build of the App Store: purchases go through the store's stand-in.
  std::ofstream(base_ / "version") << R"({"baseVersion": 1, "mainVersion": "0.1.0", "storeType": "AppleAppStore"})";
  if (!field_->LoadScenario(DEVFIELD_SCENARIOS "/main_road.json", error)) return false;
  if (!gw_->Start(error)) return false;
  field_->Attach(*gw_);
  // Remembered so that Stop detaches the field only if it was attached, as Start can fail earlier.
  attached_ = true;
  site_ = std::make_unique<devserver::DevHttpSite>(base_ / "root");
  site_->SetHeader("countryCode", "GB");
  site_->SetHeader("postalCode", "EC1");
  web_->Install(*site_);
  if (!site_->Start(0, error)) return false;
  field_->SetWebBase(site_->BaseUrl());
  const std::string url = site_->BaseUrl();
  // Written last, when port and address are known. The temporary stream closes at the end of the
  // statement, so the file is complete before Start returns.
  std::ofstream(base_ / "root" / "versions.json")
      << R"({"versions": [{"client_version": 1, "gateway_addr": "127.0.0.1", "gateway_port": )" << gw_->Port()
      << R"(, "asset_url": ")" << url << R"(/patch", "db_url": ")" << url << R"(/db", "event_url": ")" << url
      << R"(/event/", "game_sid": "1.1.1.5", "community_sid": "2.1.2.0", "dev_login": 1}]})";
  return true;
}

void LocalFieldServers::Stop() {
  // The field is detached while the gateway still runs, and the site stops before the folder it
  // serves is removed. Clearing the flag, the site and the path makes a second call harmless to
  // them.
  if (attached_) field_->Detach();
  attached_ = false;
  gw_->Stop();
  if (site_) site_->Stop();
  site_.reset();
  if (base_.empty()) return;
  std::error_code ec;
  // With an error code the removal reports failure without throwing, which matters because the
  // destructor comes through here.
  fs::remove_all(base_, ec);
  base_.clear();
}

AppOptions LocalFieldServers::ClientOptions(const std::string& developer, engine::LogLevel logLevel) const {
  // The developer text goes in unescaped between braces, so it must be the inside of a JSON
  // object: "options": "on" becomes {"options": "on"}. Each call overwrites the same file.
  std::ofstream(base_ / "mirel.json") << R"({"server": {"http": ")" << site_->BaseUrl() << R"("}, "build": {"version": ")"
                                      << (base_ / "version").string() << R"("}, "developer": {)" << developer << "}}";
  AppOptions options;
  options.dataDir = (base_ / "data").string();
  options.configFile = (base_ / "mirel.json").string();
  options.logLevel = logLevel;
  return options;
}

// What the launcher patches the empty data folder from: the sample world's
// bundles and its static data in the launcher's single file.
bool LocalFieldServers::BuildPatchSet(std::string* error) {
  tablebuilder::TableBuilder builder;
  if (!builder.AddSourceDirectory(MIREL_SAMPLE_DIR, error)) return false;
  tablebuilder::BuildOptions launcher{.launcherMode = true, .allTables = true};
  // Staging lies beside root, not in it, so the raw tables are not served; only what the patch set
  // builder writes to root is.
  if (!builder.Write(base_ / "staging", launcher, error)) return false;
  auto text = engine::Files::ReadText(MIREL_PATCHSET_PACK, error);
  if (!text) return false;
  auto packer = BundlePacker::FromDescription(*text, fs::path(MIREL_PATCHSET_PACK).parent_path(), error);
  if (!packer) return false;
  PatchSetBuilder patchSet(*packer, packer->platform());
  patchSet.AddStartupBundle("scenes");
  patchSet.AddDataFile(base_ / "staging" / "gamedata.db");
  return patchSet.Build(base_ / "root", error).has_value();
}

// The file is read anew on each call, so changing the result does not touch the scenario a running
// field holds.
std::optional<devfield::DevFieldScenario> LocalFieldServers::MainRoadScenario(std::string* error) {
  return devfield::DevFieldScenario::Load(DEVFIELD_SCENARIOS "/main_road.json", error);
}
