#include "launcher/MirelLauncherStrings.h"

#include "engine/core/Log.h"
#include "launcher/LauncherStringAsset.h"

namespace {
constexpr const char* kMirelLauncherStringsTag = "MirelLauncher2";
}

bool MirelLauncherStrings::Load() {
  const std::string_view text = Resource.empty() ? LauncherStringAsset::Text() : std::string_view(Resource);
  auto table = std::make_unique<std::unordered_map<std::string, LauncherStringTable::Entry>>();
  std::string error;
  if (!LauncherStringTable::ParseTable(text, *table, &error)) {
    engine::Log::Error(kMirelLauncherStringsTag, "FAILED LOAD LAUNCHER STRING TABLE.. {}", error);
    return false;
  }
  StringTables = std::move(table);
  return true;
}

void MirelLauncherStrings::Unload() { StringTables.reset(); }

void MirelLauncherStrings::ChooseLanguageOnce() {
  if (!currentLangString_.empty()) return;
  currentLang_ = LauncherStringTable::ChooseLanguage();
  currentLangString_ = LauncherStringTable::CodeOf(currentLang_);
}

std::string MirelLauncherStrings::GetString(std::string_view key) {
  ChooseLanguageOnce();
  if (!StringTables) return "N!" + std::string(key);
  auto it = StringTables->find(std::string(key));
  if (it == StringTables->end()) return "W!" + std::string(key);
  std::string text = it->second.TextOf(currentLang_);
  if (text.empty()) text = it->second.texts[0];
  if (text.empty()) return "E!" + std::string(key);
  return LauncherStringTable::Unescape(std::move(text));
}

std::string MirelLauncherStrings::LoadMaintenanceMessage(std::string_view message) {
  auto parsed = message.empty() ? std::nullopt : LauncherStringTable::ParseMessage(message);
  if (!parsed) return "EMPTY MAINTENANCE MESSAGE";
  return LauncherStringTable::Unescape(parsed->TextOf(currentLang_));
}

void MirelLauncherStrings::Reset() {
  StringTables = std::make_unique<std::unordered_map<std::string, LauncherStringTable::Entry>>();
  currentLang_ = LauncherStringTable::Language::ENG;
  currentLangString_.clear();
  Resource.clear();
}
