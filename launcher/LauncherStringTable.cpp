#include "launcher/LauncherStringTable.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"

namespace {

constexpr const char* kTag = "MirelLauncher";
constexpr const char* kCodes[6] = {"eng", "kor", "jpn", "chn", "twn", "brpt"};

std::string TextField(const nlohmann::json& j, const char* name) {
  auto it = j.find(name);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

bool LauncherStringTable::Load(std::string_view json, std::string* error) {
  table_.clear();
  table_.reserve(64);
  nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object() || !doc.contains("stringData_launcher") || !doc["stringData_launcher"].is_array()) {
    if (error) *error = "the launcher string table is not {\"stringData_launcher\": [...]}";
    return false;
  }
  for (const auto& item : doc["stringData_launcher"]) {
    if (!item.is_object()) continue;
    Entry entry;
    for (int i = 0; i < 6; ++i) entry.texts[i] = TextField(item, kCodes[i]);
    table_[TextField(item, "key")] = std::move(entry);
  }
  return true;
}

void LauncherStringTable::LoadCurrentLang() {
  if (!currentLangString_.empty()) return;
  const std::string stored = engine::Prefs::Instance().GetString("LanguageType2");
  if (!stored.empty()) {
    currentLang_ = Language::ENG;
    for (int i = 0; i < 6; ++i) {
      if (stored == kCodes[i]) currentLang_ = static_cast<Language>(i);
    }
  } else if (SystemLanguage == "Chinese" || SystemLanguage == "ChineseSimplified") {
    currentLang_ = Language::CHN;
  } else if (SystemLanguage == "ChineseTraditional") {
    currentLang_ = Language::TWN;
  } else if (SystemLanguage == "Korean") {
    currentLang_ = Language::KOR;
  } else if (SystemLanguage == "Portuguese") {
    currentLang_ = Language::BRPT;
  } else {
    currentLang_ = Language::ENG;
  }
  currentLangString_ = kCodes[static_cast<int>(currentLang_)];
}

const std::string& LauncherStringTable::TextOf(const Entry& entry, Language language) {
  const int index = static_cast<int>(language);
  return entry.texts[index >= 0 && index < 6 ? index : 0];
}

std::string LauncherStringTable::GetString(std::string_view key) {
  engine::Log::Debug(kTag, "Launcher_GetString {}", key);
  LoadCurrentLang();
  auto it = table_.find(std::string(key));
  if (it == table_.end()) return "W!" + std::string(key);
  std::string text = TextOf(it->second, currentLang_);
  if (text.empty()) text = it->second.texts[0];
  if (text.empty()) return "E!" + std::string(key);
  return Unescape(std::move(text));
}

std::optional<std::string> LauncherStringTable::MaintenanceText(std::string_view json) {
  nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object()) return std::nullopt;
  for (const char* code : kCodes) {
    if (!doc.contains(code) || !doc[code].is_string()) return std::nullopt;
  }
  LoadCurrentLang();
  return Unescape(doc[kCodes[static_cast<int>(currentLang_) % 6]].get<std::string>());
}

std::string LauncherStringTable::Unescape(std::string text) {
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
    text.replace(at, 2, "\n");
  }
  return text;
}

void LauncherStringTable::Reset() {
  table_.clear();
  currentLang_ = Language::MAX;
  currentLangString_.clear();
}
