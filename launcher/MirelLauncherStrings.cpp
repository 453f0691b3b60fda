/*
 * Turns keys into launcher texts through one static table and one static language. Load parses
 * Resource, or the built-in text when that is empty, and GetString settles the language on its
 * first call before it looks the key up. Reset leaves an empty table, so lookups then answer "W!",
 * not the "N!" that follows Unload.
 */
#include "launcher/MirelLauncherStrings.h"

#include "engine/core/Log.h"
#include "launcher/LauncherStringAsset.h"
#include "launcher/MaintenanceMsg.h"

namespace {
constexpr const char* kMirelLauncherStringsTag = "MirelLauncher2";
}

bool MirelLauncherStrings::Load() {
  const std::string_view text = Resource.empty() ? LauncherStringAsset::Text() : std::string_view(Resource);
  auto table = std::make_unique<LauncherStringTable::Table>();
  std::string error;
  if (!LauncherStringTable::ParseTable(text, *table, &error)) {
    engine::Log::Error(kMirelLauncherStringsTag, "FAILED LOAD LAUNCHER STRING TABLE.. {}", error);
    return false;
  }
  // Replaced only after parsing succeeded, so a failed load keeps whatever was there before.
  StringTables = std::move(table);
  return true;
}

void MirelLauncherStrings::Unload() { StringTables.reset(); }

void MirelLauncherStrings::ChooseLanguageOnce() {
  // The code string doubles as the "already chosen" flag; Reset clears it to allow a new choice.
  if (!currentLangString_.empty()) return;
  currentLang_ = LauncherStringTable::ChooseLanguage();
  currentLangString_ = LauncherStringTable::CodeOf(currentLang_);
}

std::string MirelLauncherStrings::GetString(std::string_view key) {
  ChooseLanguageOnce();
  if (!StringTables) return "N!" + std::string(key);
  auto it = StringTables->find(std::string(key));
  if (it == StringTables->end()) return "W!" + std::string(key);
  const std::string& text = LauncherStringTable::TextOrEnglish(it->second, currentLang_);
  if (text.empty()) return "E!" + std::string(key);
  return LauncherStringTable::Unescape(text);
}

std::string MirelLauncherStrings::LoadMaintenanceMessage(std::string_view message) {
  const std::optional<MaintenanceMsg> parsed = message.empty() ? std::nullopt : MaintenanceMsg::FromJson(message);
  if (!parsed) return "EMPTY MAINTENANCE MESSAGE";
  // Chooses no language itself: before the first GetString this is ENG.
  return LauncherStringTable::Unescape(parsed->TextOf(static_cast<int>(currentLang_)));
}

void MirelLauncherStrings::Reset() {
  StringTables = std::make_unique<LauncherStringTable::Table>();
  currentLang_ = LauncherStringTable::Language::ENG;
  currentLangString_.clear();
  Resource.clear();
}
