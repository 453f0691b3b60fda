/*
 * Serves the platform calls of a headless run. The login calls are passed on to the current
 * LoginPlatformServices, so this class holds no login state of its own. Only the device facts are
 * worked out here, from the environment, sysconf and uname; a failed query leaves its fields at
 * their defaults.
 */
#include "core/login/HeadlessPlatform.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "core/login/LoginPlatformServices.h"
#include "engine/io/Uuid.h"

namespace {

// Matches only the start of LANG, so "ko_KR.UTF-8" gives Korean, while "C" or an unset variable
// falls through to English.
std::string LanguageFromLocale() {
  const char* lang = std::getenv("LANG");
  // A string_view must not be built from a null pointer, which getenv returns for an unset
  // variable.
  const std::string_view code = lang ? std::string_view(lang) : std::string_view();
  if (code.starts_with("ko")) return "Korean";
  if (code.starts_with("ja")) return "Japanese";
  if (code.starts_with("zh")) return "Chinese";
  if (code.starts_with("pt")) return "Portuguese";
  return "English";
}

// Looked up at each call and not cached, so services installed later take effect at once.
LoginPlatformServices& Login() { return LoginPlatformServices::Get(); }

}  // namespace

void HeadlessPlatform::InitSocialServices(SOCIAL_SERVICE_FLAG flags) { Login().InitSocialServices(flags); }

std::shared_ptr<ISocialService> HeadlessPlatform::GetSoicalService(SOCIAL_LOGIN_TYPE type) {
  return Login().GetSoicalService(type);
}

void HeadlessPlatform::InitLoginManager() { Login().InitLoginManager(); }

SOCIAL_LOGIN_TYPE HeadlessPlatform::LoginedSocialType() { return Login().LoginedSocialType(); }

void HeadlessPlatform::SetLoginedSocialType(SOCIAL_LOGIN_TYPE type) { Login().loginedSocialType = type; }

SOCIAL_LOGIN_TYPE HeadlessPlatform::LastSuccessLoginedSocialType() { return Login().LastSuccessLoginedSocialType(); }

std::shared_ptr<ISocialService> HeadlessPlatform::AttachedSocialService() { return Login().AttachedSocialService(); }

void HeadlessPlatform::Logout(bool socialLogout) { Login().Logout(socialLogout); }

bool HeadlessPlatform::IsLogined() { return Login().IsLogined(); }

void HeadlessPlatform::SetLoginStateNotConnected() { Login().loginState = 0; }

bool HeadlessPlatform::LoginToGameServer(std::shared_ptr<ISocialService> service, std::function<void(bool)> onResult,
                                         bool isReconnect) {
  return Login().LoginToGameServer(std::move(service), std::move(onResult), isReconnect);
}

void HeadlessPlatform::SetOnLoginedSocialType(std::function<void(SOCIAL_LOGIN_TYPE)> listener) {
  Login().OnLoginedSocialType = std::move(listener);
}

bool HeadlessPlatform::IsAgreedTermPopup(const std::string& userId) { return Login().IsAgreedTermPopup(userId); }

void HeadlessPlatform::ShowTermPopup(std::function<void()> onClose, std::function<void()> onStart) {
  Login().ShowTermPopup(std::move(onClose), std::move(onStart));
}

MirelDeviceInfo HeadlessPlatform::DeviceInfo() {
  // Made at the first call and then reused, so repeated queries in one process report the same id.
  static const std::string deviceId = engine::Uuid::NewV4();
  MirelDeviceInfo info;
  info.system_language = LanguageFromLocale();
  info.device_id = deviceId;
  info.device_type = "LinuxPlayer";
  info.device_name = "Linux PC";
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  // sysconf returns -1 when it can't tell a value.
  if (pages > 0 && pageSize > 0) {
    // Bytes to megabytes: 4194304 pages of 4096 bytes give 16384. The cast widens the product to
    // 64 bits.
    info.device_memory = static_cast<std::int64_t>(pages) * pageSize / (1024 * 1024);
  }
  utsname names{};
  if (uname(&names) == 0) {
    info.device_cpu = names.machine;
    info.os_name = std::string(names.sysname) + " " + names.release;
  }
  info.device_gpu = "headless";
  return info;
}
