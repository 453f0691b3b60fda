#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/session/MirelSocialService.h"
#include "net/session/SessionServiceBase.h"

// The device facts a login record carries.
struct MirelDeviceInfo {
  std::string system_language;  // the OS language as the engine names it ("English")
  std::string device_id;
  std::string device_type;      // the running platform
  std::string device_name;      // model
  std::int64_t device_memory = 0;  // megabytes
  std::string device_cpu;
  std::string device_gpu;
  std::string os_name;
};

// What the session uses of the platform services: the login manager and
// its sign-in services, the push token, the attribution writer, the audio
// manager and the device facts.
class PlatformServices : public SessionServiceBase {
 public:
  static PlatformServices& Get() { return SessionServiceSlot<PlatformServices>::Get(); }
  static void Install(PlatformServices* s) { SessionServiceSlot<PlatformServices>::Install(s); }

  static constexpr int kBGMLayerMainSE = 1;

  // ---- LoginManager ----
  virtual std::shared_ptr<MirelSocialService> AttachedSocialService() { return nullptr; }
  // Attaches the service and sends the game login of its type (see
  // MirelNetworkFieldServer::SendsGameLoginThroughLoginManager).
  virtual void LoginToGameServer(std::shared_ptr<MirelSocialService> service, std::function<void(bool)> onResult,
                                 bool isReconnect) {
    (void)onResult;
    Note("LoginToGameServer", service ? static_cast<int>(service->SocialLoginType()) : -1, isReconnect);
  }
  virtual void SetLoginedSocialType(SOCIAL_LOGIN_TYPE type) { Note("SetLoginedSocialType", static_cast<int>(type)); }
  // The login state becomes GAMESERVER_NOTCONNECTED.
  virtual void SetLoginStateNotConnected() { Note("SetLoginStateNotConnected"); }

  // MirelFirebaseControl.FirebaseToken; none when the push bridge does not exist.
  virtual std::optional<std::string> FirebaseToken() { return std::nullopt; }
  // MirelMMPControl.WRITE_DEFAULT_MANUAL_KEY.
  virtual void WriteDefaultManualKey(int key) { Note("WriteDefaultManualKey", key); }
  // MirelAudioManager.SetBGMLayerParameter.
  virtual void SetBGMLayerParameter(int layer, const std::string& name, float value) {
    Note("SetBGMLayerParameter", layer, name, value);
  }

  // The device facts of the login records; neutral values of this machine
  // unless a platform layer gives others.
  virtual MirelDeviceInfo DeviceInfo();
};
