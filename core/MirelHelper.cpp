/*
 * Carries out the hub's operations on the static state that the whole client shares. A link from
 * GetAppStoreURL must still pass IsOpenableURL before OpenURL hands it on. Secure entries are
 * written and read through one key derivation and one pair of entry names, so both directions must
 * change together. CloseApp and RestartApp raise flags that IsShuttingDown reads; ClearVariables
 * leaves the closing and restarting flags standing, and the engine reset handler lowers them for
 * the next run.
 */
#include "core/MirelHelper.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstring>
#include <regex>

#include "core/MirelClock.h"
#include "core/MirelCloser.h"
#include "core/MirelMainScene.h"
#include "services/PlatformFace.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Utf8.h"
#include "engine/io/Base64.h"
#include "engine/io/Hash.h"
#include "engine/io/Prefs.h"
#include "engine/io/TripleDes.h"
#include "util/StringHelpers.h"

namespace {

constexpr const char* kMirelHelperTag = "MirelHelper";
constexpr const char* kLoginTypeKey = "CurrentLoginType";

// The result is a view into url and lives no longer than its text. A link without a colon, or
// starting with one, has the empty scheme.
std::string_view SchemeOf(std::string_view url) {
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  return url.substr(0, colon);
}

// Stretches the 16-byte MD5 digest to a Triple DES key: bytes 0 to 15 are the digest and bytes 16
// to 23 repeat its first 8. Stored entries depend on this layout, so changing it makes them
// unreadable.
std::array<std::uint8_t, engine::TripleDes::kKeySize> CipherKey(std::string_view encryptKey) {
  const auto digest = engine::Hash::Md5(encryptKey);
  std::array<std::uint8_t, engine::TripleDes::kKeySize> key{};
  std::memcpy(key.data(), digest.data(), 16);
  std::memcpy(key.data() + 16, digest.data(), 8);  // two-key form: K3 = K1
  return key;
}

// Undoes SetSecurityString's steps in reverse, Base64 first and then the cipher; nothing comes
// back when either step fails.
std::optional<std::string> DecryptEntry(const std::string& stored, std::string_view encryptKey) {
  const auto cipher = engine::Base64::Decode(stored);
  if (!cipher) return std::nullopt;
  const auto key = CipherKey(encryptKey);
  const auto plain = engine::TripleDes::DecryptEcb(*cipher, key);
  if (!plain) return std::nullopt;
  return std::string(plain->begin(), plain->end());
}

}  // namespace

const std::string& MirelHelper::InstallAssetBundlePath() { return installAssetBundlePath_; }
void MirelHelper::SetInstallAssetBundlePath(std::string path) { installAssetBundlePath_ = std::move(path); }
bool MirelHelper::isLauncherMode() { return isLauncherMode_; }
void MirelHelper::SetIsLauncherMode(bool value) { isLauncherMode_ = value; }

bool MirelHelper::IsDevLoginOffered(const versions* record) {
  return AllowDeveloperOptions && record != nullptr && record->dev_login > 0;
}

bool MirelHelper::isRestartApp() { return isRestartApp_; }
void MirelHelper::SetIsRestartApp(bool value) { isRestartApp_ = value; }
bool MirelHelper::isClosingApp() { return isClosingApp_; }
void MirelHelper::SetIsClosingApp(bool value) { isClosingApp_ = value; }
// All three flags are needed: RestartApp's ClearVariables lowers isApplicationQuit, and the
// restart flag then still keeps this true.
bool MirelHelper::IsShuttingDown() { return isApplicationQuit || isRestartApp() || isClosingApp(); }

UIFadeInOut* MirelHelper::GetUIFadeInOut() {
  // The cast also gives null for a main scene of another class, so callers must expect null even
  // while a scene is set.
  const auto* main = dynamic_cast<const MirelMainScene*>(mirelMainScene.Get());
  return main ? main->uiFadeInOut() : nullptr;
}

bool MirelHelper::IsSplitDownloadMode() { return isSplitDownloadRegion && isLauncherSplitDownload; }

// Besides returning the stored number, this overwrites CurrentLoginType, so a change not yet saved
// by WriteCurrentLoginType is lost. The first read stores 0 under the key.
int MirelHelper::ReadCurrentLoginType() {
  engine::Prefs& prefs = engine::Prefs::Instance();
  if (!prefs.HasKey(kLoginTypeKey)) {
    prefs.SetInt(kLoginTypeKey, 0);
    prefs.Save();
  }
  const int value = prefs.GetInt(kLoginTypeKey, 0);
  CurrentLoginType = static_cast<LoginType>(value);
  return value;
}

void MirelHelper::WriteCurrentLoginType() {
  engine::Prefs& prefs = engine::Prefs::Instance();
  prefs.SetInt(kLoginTypeKey, static_cast<int>(CurrentLoginType));
  prefs.Save();
}

std::string MirelHelper::GetTargetByRuntimePlatform() {
  switch (PlatformFace::Get().Platform()) {
    case RuntimePlatform::Android: return "ANDROID";
    case RuntimePlatform::IPhone: return "IOS";
    case RuntimePlatform::WindowsPlayer: return "WIN64";
    case RuntimePlatform::OSXPlayer: return "MAC";
    default: return "UNKNOWN";
  }
}

std::string MirelHelper::GetTargetString() {
  switch (PlatformFace::Get().Platform()) {
    case RuntimePlatform::WindowsPlayer: return "standalonewindows64";
    case RuntimePlatform::IPhone: return "ios";
    case RuntimePlatform::Android: return "android";
    default: return "";
  }
}

std::string MirelHelper::GetAppStoreURL(const std::string& sourceUrl) {
  if (!CurrentVersion) return sourceUrl;
  const std::string& market = CurrentVersion->market;
  switch (PlatformFace::Get().Platform()) {
    case RuntimePlatform::Android: {
      if (market == "googleplay") return "market://details?id=" + PlatformFace::Get().ApplicationIdentifier();
      static const std::regex digits("^[0-9]+$");
      // A source made wholly of digits counts as a product number: 0000123 is appended as it is,
      // while a full link is returned unchanged.
      if (market == "onestore" && std::regex_match(sourceUrl, digits)) return "onestore://common/product/" + sourceUrl;
      return sourceUrl;
    }
    case RuntimePlatform::IPhone: {
      static const std::regex appId("id[0-9]+");
      std::smatch match;
      // The search finds the id anywhere in the source and match.str() keeps just that piece: a
      // source containing app/id123456?l=en adds id123456 to the store link.
      if (market == "appstore" && std::regex_search(sourceUrl, match, appId)) {
        return "itms-apps://itunes.apple.com/app/" + match.str();
      }
      return sourceUrl;
    }
    default: return sourceUrl;
  }
}

bool MirelHelper::IsOpenableURL(std::string_view url) {
  const std::string scheme = StringHelpers::Lower(SchemeOf(url));
  // At least one character must follow the separator: http with its colon and two slashes has 7
  // characters, and 7 > 4 + 3 is false, so it is refused. HTTPS passes because the scheme was
  // lowered, while the store prefixes below must match in exact case.
  if (scheme == "http" || scheme == "https") return url.size() > scheme.size() + 3 && url.substr(scheme.size(), 3) == "://";
  // The store links this class builds itself.
  if (url.starts_with("market://details?id=")) return true;
  if (url.starts_with("onestore://common/product/")) return true;
  if (url.starts_with("itms-apps://itunes.apple.com/app/")) return true;
  return false;
}

bool MirelHelper::OpenURL(const std::string& url) {
  if (!IsOpenableURL(url)) {
    engine::Log::Warning(kMirelHelperTag, "refused to open a link that is not http(s): scheme \"{}\"", SchemeOf(url));
    return false;
  }
  PlatformFace::Get().OpenURL(url);
  return true;
}

// Makes the URL differ between calls by appending a hash of the current time in milliseconds. The
// url must not have a query yet, since a question mark is added. Two calls within one millisecond
// give the same result.
std::string MirelHelper::GetCurrentTimeURL(std::string_view url) {
  const std::string stamp = DateTime::Now().Format("yyyy-MM-dd HH:mm:ss.fff");
  std::uint32_t hash = 2166136261u;  // FNV-1a; only its change between calls matters
  for (unsigned char c : stamp) {
    hash ^= c;
    hash *= 16777619u;
  }
  return fmt::format("{}?{}", url, static_cast<std::int32_t>(hash));
}

int MirelHelper::GetNowSecondTime() {
  const DateTime epoch = DateTime::UnixEpoch(DateTime::Kind::Utc).ToLocalTime();
  return static_cast<int>((MirelClock::Now() - epoch).TotalSeconds());
}

std::int64_t MirelHelper::GetGenerateContext() { return contexts_.Next(MirelClock::RealtimeSinceStartup()); }

std::int64_t MirelHelper::GetPacketGenerateIndex() {
  ++packet_generate_index;
  // The count rises before it is returned, so the first index after ClearVariables is 1; 99999 is
  // followed by 0.
  if (packet_generate_index > 99999) packet_generate_index = 0;
  return packet_generate_index;
}

std::string MirelHelper::SecureEntryName(std::string_view key) { return engine::Hash::Md5Hex(key); }

std::string MirelHelper::LegacySecureEntryName(std::string_view key) {
  const auto digest = engine::Hash::Md5(key);
  // The digest read as UTF-8, each byte of an ill-formed sequence becoming
  // U+FFFD, as the older versions named their entries.
  return engine::Utf8::Sanitize(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

void MirelHelper::SetSecurityString(const std::string& key, const std::string& value, const std::string& encryptKey) {
  const auto cipherKey = CipherKey(encryptKey);
  const auto cipher = engine::TripleDes::EncryptEcb(std::string_view(value), cipherKey);
  // A failed encryption leaves the former entry, under either name, untouched.
  if (!cipher) {
    engine::Log::Error(kMirelHelperTag, "a secure entry could not be encrypted");
    return;
  }
  engine::Prefs& prefs = engine::Prefs::Instance();
  prefs.SetString(SecureEntryName(key), engine::Base64::Encode(*cipher));
  // The older name can collide with other keys; the entry now lives under
  // the hex name only.
  prefs.DeleteKey(LegacySecureEntryName(key));
  prefs.Save();
}

std::string MirelHelper::GetSecurityString(const std::string& key, const std::string& encryptKey) {
  engine::Prefs& prefs = engine::Prefs::Instance();
  std::string stored = prefs.GetString(SecureEntryName(key), "");
  // Reading does not move an older entry to the new name; SetSecurityString does that. An entry
  // under the hex name that fails to decode is not looked up again under the older name.
  if (stored.empty()) stored = prefs.GetString(LegacySecureEntryName(key), "");
  if (stored.empty()) return "";
  std::optional<std::string> value = DecryptEntry(stored, encryptKey);
  if (!value) {
    engine::Log::Warning(kMirelHelperTag, "a secure entry does not decode with its key; read as empty");
    return "";
  }
  return *value;
}

// Every run of the client starts on an engine reset (the engine's set-up
// is one): the run that an engine shutdown ended leaves the next neither
// quitting, closing nor restarting.
namespace {
[[maybe_unused]] const int kRunFlagsReset = engine::Engine::AddResetHandler([] {
  MirelHelper::isApplicationQuit = false;
  MirelHelper::isReserveApplicationQuit = false;
  MirelHelper::ExitFlag = false;
  MirelHelper::SetIsRestartApp(false);
  MirelHelper::SetIsClosingApp(false);
});
}  // namespace

// The restart and closing flags stay as they are, since RestartApp raises its flag before calling
// this. The login type is dropped from memory only; the stored one returns with
// ReadCurrentLoginType.
void MirelHelper::ClearVariables() {
  isApplicationQuit = false;
  AgentStatus = 0;
  ExitReason = 0;
  CurrentLoginType = LoginType::NONE;
  uiAnimShowTime = 0.3f;
  uiAnimWaitShowTime = 0.6f;
  mirelMainScene = nullptr;
  LoginScene = nullptr;
  mirelPlayScene = nullptr;
  mirelSelectCharacterScene = nullptr;
  lobbyMain = nullptr;
  characterIdText.clear();
  IsForceDayControl = false;
  dayControlValue = 0;
  packet_generate_index = 0;
  IsPickingBlocked = false;
  IsScreenChange = false;
  deviceScreenX = 1280.0f;
  deviceScreenY = 720.0f;
  _dicDimensionName.clear();
  // The hooks run last and see the cleared state. A hook must not add another one, because growing
  // the vector would invalidate this loop.
  for (const auto& hook : clearHooks_) hook();
}

void MirelHelper::AddClearVariablesHook(std::function<void()> hook) { clearHooks_.push_back(std::move(hook)); }

void MirelHelper::CloseApp() {
  // The flags go up before Quit, so code that runs while the platform quits already sees
  // IsShuttingDown as true.
  SetIsClosingApp(true);
  isApplicationQuit = true;
  PlatformFace::Get().Quit();
}

void MirelHelper::RestartApp() {
  // Raised before ClearVariables so that its hooks see the shutdown.
  SetIsRestartApp(true);
  ClearVariables();
  engine::SceneObject* closer = engine::SceneObject::Create("Closer");
  engine::Object::DontDestroyOnLoad(closer);
  closer->AddComponent<MirelCloser>();
}

void MirelHelper::ResetForTests() {
  ClearVariables();
  // ClearVariables has just set 0.3 and 0.6; tests start from the zero times that the header
  // declares.
  uiAnimShowTime = 0.0f;
  uiAnimWaitShowTime = 0.0f;
  CurrentVersion.reset();
  Versions_CountryCode.clear();
  Versions_PostalCode.clear();
  isSplitDownloadRegion = false;
  isCreatorSupportRegion = true;
  isLauncherSplitDownload = false;
  isRecheckVersion = false;
  isFacebookButton = false;
  AllowDeveloperOptions = false;
  isReserveApplicationQuit = false;
  ExitFlag = false;
  IsNotShowReconnect = false;
  IsPlayingAds = false;
  NetworkSetting = {};
  mirelMainSceneInstance = {};
  mirelLoginSceneInstance = {};
  mirelPlaySceneInstance = {};
  mirelSelectCharacterSceneInstance = {};
  OnPostLoginResPacketCallbacks.clear();
  EventChangeEcoSystem.Clear();
  MirelClock::Reset();
  _dimensionLanguageType = 6;
  CurrentLanguageType = 6;
  CleanDelayedMessages();
  contexts_.Reset();
  isRestartApp_ = false;
  isClosingApp_ = false;
  installAssetBundlePath_.clear();
  isLauncherMode_ = false;
}
