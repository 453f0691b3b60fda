#include "util/GameStringService.h"

// Without an installed service every key reads as missing.
std::string GameStringService::Text(std::string_view key) {
  if (key.empty()) return {};
  if (installed_) return installed_->Find2(key);
  return "W!" + std::string(key);
}

std::string GameStringService::TextByCache(std::string_view key) {
  if (key.empty()) return {};
  if (installed_) return installed_->FindByCache(key);
  return "W!" + std::string(key);
}
