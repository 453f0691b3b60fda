/*
 * Turns the JSON text of the build version asset into a static record and answers version and
 * store questions from it. Read takes the text from the set source or the default file and passes
 * it to ReadText, which replaces the record only after all fields have been read. The getters
 * check for a record on each call, so they can be used before a read and after Reset.
 */
#include "core/ClientBuildVersion.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace {

constexpr const char* kClientBuildVersionTag = "ClientBuildVersion";

// A missing or null field leaves the default in out. A value of the wrong type makes get throw,
// which ReadText catches, so one bad field rejects the whole text.
template <class T>
void ReadField(const nlohmann::json& j, const char* key, T& out) {
  auto it = j.find(key);
  if (it != j.end() && !it->is_null()) out = it->get<T>();
}

std::optional<std::string> ReadDefaultAsset() {
  return engine::Files::ReadText(engine::Paths::DataDir() / "version");
}

}  // namespace

bool ClientBuildVersion::Read() {
  std::optional<std::string> text = source_ ? source_() : ReadDefaultAsset();
  if (!text) {
    engine::Log::Error(kClientBuildVersionTag, "the build version asset \"version\" is missing");
    return false;
  }
  return ReadText(*text);
}

bool ClientBuildVersion::ReadText(std::string_view text) {
  try {
    const nlohmann::json j = nlohmann::json::parse(text);
    if (!j.is_object()) throw std::runtime_error("the build version is not a JSON object");
    // Filled as a local and moved into place at the end, so an exception halfway cannot leave a
    // mix of old and new fields.
    BuildVersion v;
    ReadField(j, "baseVersion", v.baseVersion);
    ReadField(j, "buildConfig", v.buildConfig);
    ReadField(j, "buildScript", v.buildScript);
    ReadField(j, "mainVersion", v.mainVersion);
    ReadField(j, "patchNumber", v.patchNumber);
    ReadField(j, "revisionVersion", v.revisionVersion);
    ReadField(j, "buildTime", v.buildTime);
    ReadField(j, "storeType", v.storeType);
    _BuildVersion = std::move(v);
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error(kClientBuildVersionTag, "{}", e.what());
    return false;
  }
}

int ClientBuildVersion::GetBaseVersion() { return _BuildVersion ? _BuildVersion->baseVersion : 0; }

std::string ClientBuildVersion::GetClientMainVersion() {
  return _BuildVersion ? _BuildVersion->mainVersion : "0.0.1";
}

int ClientBuildVersion::GetPatchNumber() { return _BuildVersion ? _BuildVersion->patchNumber : 0; }

std::string ClientBuildVersion::GetRevision() { return _BuildVersion ? _BuildVersion->revisionVersion : "FFFF"; }

std::string ClientBuildVersion::GetVersionFullText() {
  const BuildVersion v = _BuildVersion.value_or(BuildVersion{});
  // The build time, argument 6, comes right after the bracket. Without a record the empty fields
  // still keep their dots, giving "[0]..0...", and not the "0.0.1" of GetClientMainVersion.
  return fmt::format("[{0}]{6}.{1}.{2}.{3}.{4}.{5}", v.baseVersion, v.mainVersion, v.patchNumber, v.revisionVersion,
                     v.buildConfig, v.buildScript, v.buildTime);
}

TargetStoreType ClientBuildVersion::GetStoreType() {
  if (!_BuildVersion) return TargetStoreType::None;
  const std::string& name = _BuildVersion->storeType;
  // The names are compared exactly, case included; an unknown or empty one gives None, the same as
  // no record.
  if (name == "GooglePlay") return TargetStoreType::GooglePlay;
  if (name == "AppleAppStore") return TargetStoreType::AppleAppStore;
  if (name == "Steam") return TargetStoreType::Steam;
  if (name == "OneStore") return TargetStoreType::OneStore;
  return TargetStoreType::None;
}

int ClientBuildVersion::GetMarketLoginType() {
  // Only OneStore gives 4; the other stores and a missing record give 0.
  const int type = GetStoreType() == TargetStoreType::OneStore ? 4 : 0;
  engine::Log::Info(kClientBuildVersionTag, "market_login_type : {}", type);
  return type;
}

void ClientBuildVersion::SetAssetSource(AssetSource source) { source_ = std::move(source); }

void ClientBuildVersion::Reset() {
  _BuildVersion.reset();
  source_ = nullptr;
}
