#include "platform/MMPService.h"

#include "engine/core/Log.h"

std::string MMPService::ForLog(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

void MMPService::DeferredDeeplinkCallback(const std::string& deeplinkURL) {
  engine::Log::Info("MMPService", "Deeplink URL: {}", ForLog(deeplinkURL));
}
