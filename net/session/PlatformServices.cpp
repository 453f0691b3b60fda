#include "net/session/PlatformServices.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "engine/io/Uuid.h"

namespace {

std::string LanguageFromLocale() {
  const char* lang = std::getenv("LANG");
  const std::string_view code = lang ? std::string_view(lang) : std::string_view();
  if (code.starts_with("ko")) return "Korean";
  if (code.starts_with("ja")) return "Japanese";
  if (code.starts_with("zh")) return "Chinese";
  if (code.starts_with("pt")) return "Portuguese";
  return "English";
}

}  // namespace

MirelDeviceInfo PlatformServices::DeviceInfo() {
  // Neutral facts of a headless Linux run: no hardware serials, a device id
  // that lives only as long as the process.
  static const std::string deviceId = engine::Uuid::NewV4();
  MirelDeviceInfo info;
  info.system_language = LanguageFromLocale();
  info.device_id = deviceId;
  info.device_type = "LinuxPlayer";
  info.device_name = "Linux PC";
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages > 0 && pageSize > 0) {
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
