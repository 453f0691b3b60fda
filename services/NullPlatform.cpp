/*
 * Answers for the platform layer, from sign-in to sound, when there is none. Each override notes
 * the call on absent_ and gives a fixed answer; no setter stores anything, so a getter returns the
 * same value before and after it. Two answers keep callers from waiting: a game login reports
 * failure at once, and the push bridge counts as initialised.
 */
#include "services/NullPlatform.h"

// One object serves all callers; it is created on first use and is never handed over to them.
PlatformFace& PlatformFace::Null() {
  static NullPlatform instance;
  return instance;
}

void NullPlatform::InitSocialServices(SOCIAL_SERVICE_FLAG /*flags*/) { absent_.Note(); }

// Returns an empty pointer for every login type, so callers must test it before use.
std::shared_ptr<ISocialService> NullPlatform::GetSoicalService(SOCIAL_LOGIN_TYPE /*type*/) {
  absent_.Note();
  return nullptr;
}

bool NullPlatform::HasLoginManager() {
  absent_.Note();
  return false;
}

void NullPlatform::InitLoginManager() { absent_.Note(); }

// Stays NONE even after SetLoginedSocialType(), which drops its argument.
SOCIAL_LOGIN_TYPE NullPlatform::LoginedSocialType() {
  absent_.Note();
  return SOCIAL_LOGIN_TYPE::NONE;
}

void NullPlatform::SetLoginedSocialType(SOCIAL_LOGIN_TYPE /*type*/) { absent_.Note(); }

SOCIAL_LOGIN_TYPE NullPlatform::LastSuccessLoginedSocialType() {
  absent_.Note();
  return SOCIAL_LOGIN_TYPE::NONE;
}

std::shared_ptr<ISocialService> NullPlatform::AttachedSocialService() {
  absent_.Note();
  return nullptr;
}

void NullPlatform::Logout(bool /*socialLogout*/) { absent_.Note(); }

bool NullPlatform::IsLogined() {
  absent_.Note();
  return false;
}

void NullPlatform::SetLoginStateNotConnected() { absent_.Note(); }

// Runs onResult inside this call, before it returns, so the caller's state must be ready for the
// answer by then. The callback is tested first because calling an empty std::function throws
// std::bad_function_call.
bool NullPlatform::LoginToGameServer(std::shared_ptr<ISocialService> /*service*/, std::function<void(bool)> onResult,
                                     bool /*isReconnect*/) {
  absent_.Note();
  // Nothing can send the login: the caller hears of the failure instead of
  // waiting for an answer that never comes.
  if (onResult) onResult(false);
  // The same failure the callback got, for callers that look only at the return value.
  return false;
}

// The listener is not kept and never fires.
void NullPlatform::SetOnLoginedSocialType(std::function<void(SOCIAL_LOGIN_TYPE)> /*listener*/) { absent_.Note(); }

bool NullPlatform::IsAgreedTermPopup(const std::string& /*userId*/) {
  absent_.Note();
  return false;
}

// Neither callback runs, unlike onResult in LoginToGameServer().
void NullPlatform::ShowTermPopup(std::function<void()> /*onClose*/, std::function<void()> /*onStart*/) {
  absent_.Note();
}

void NullPlatform::InitPushBridge() { absent_.Note(); }

// True even if InitPushBridge() was never called, so a loop that polls this ends on its first
// pass.
bool NullPlatform::IsPushBridgeInitialized() {
  // No bridge, so nothing to wait for.
  absent_.Note();
  return true;
}

// An empty optional lets the caller tell a missing token from a token with no text.
std::optional<std::string> NullPlatform::FirebaseToken() {
  absent_.Note();
  return std::nullopt;
}

void NullPlatform::WriteDefaultManualKey(int /*manualKey*/) { absent_.Note(); }
void NullPlatform::SetAttributionParameter(const std::string& /*name*/, const std::string& /*value*/) {
  absent_.Note();
}

void NullPlatform::WriteDefault(std::string_view /*adjustKey*/, bool /*IscheckOnce*/) { absent_.Note(); }

// The braces value-initialise the struct, so its fields hold their defaults and not facts about
// the device.
MirelDeviceInfo NullPlatform::DeviceInfo() {
  absent_.Note();
  return {};
}

std::string NullPlatform::AdvertisingId() {
  absent_.Note();
  return {};
}

std::string NullPlatform::DeviceUniqueId() {
  absent_.Note();
  return {};
}

bool NullPlatform::CanPlayPopupNotices() {
  absent_.Note();
  return false;
}

void NullPlatform::PlayPopupNotices() { absent_.Note(); }

void NullPlatform::OpenEventWebview(std::function<void()> /*closeEvent*/) { absent_.Note(); }

void NullPlatform::ShowCreatorSupport(std::function<void()> /*closeEvent*/) { absent_.Note(); }

bool NullPlatform::HasAudioManager() {
  absent_.Note();
  return false;
}

void NullPlatform::Play2dShot(std::string_view /*path*/) { absent_.Note(); }

void NullPlatform::SetBGMMasterVolume(float /*volume*/) { absent_.Note(); }

void NullPlatform::SetFXVolume(float /*volume*/) { absent_.Note(); }

// False for every path, so a caller that asks before playing skips the sound.
bool NullPlatform::EventExists(std::string_view /*path*/) {
  absent_.Note();
  return false;
}

void NullPlatform::PlayBGMLayer(PlayLayer /*layer*/, std::string_view /*eventName*/) { absent_.Note(); }

void NullPlatform::StopBGMLayer(PlayLayer /*layer*/) { absent_.Note(); }
// No status is saved here, so RestoreBGMStatus() has nothing to bring back and the order of the
// two calls does not matter.
void NullPlatform::BackupBGMStatus(PlayLayer /*layer*/) { absent_.Note(); }
void NullPlatform::RestoreBGMStatus(PlayLayer /*layer*/) { absent_.Note(); }

void NullPlatform::SetBGMLayerParameter(PlayLayer /*layer*/, std::string_view /*name*/, float /*value*/) {
  absent_.Note();
}

// False tells the caller that no sound started; Play2dShot() has no such result.
bool NullPlatform::Play3dShot(std::string_view /*path*/, const engine::Vector3& /*position*/, float /*minDistance*/,
                              float /*maxDistance*/) {
  absent_.Note();
  return false;
}

void NullPlatform::SetPlaySound(bool /*play*/) { absent_.Note(); }

void NullPlatform::SetBGMLayerVolume(PlayLayer /*layer*/, float /*volume*/) { absent_.Note(); }
