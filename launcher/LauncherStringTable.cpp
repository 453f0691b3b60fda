#include "launcher/LauncherStringTable.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"

namespace {

constexpr const char* kLauncherStringTableTag = "MirelLauncher";
constexpr const char* kCodes[6] = {"eng", "kor", "jpn", "chn", "twn", "brpt"};

std::string TextField(const nlohmann::json& j, const char* name) {
  auto it = j.find(name);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

bool LauncherStringTable::ParseTable(std::string_view json, std::unordered_map<std::string, Entry>& table,
                                     std::string* error) {
  nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object() || !doc.contains("stringData_launcher") || !doc["stringData_launcher"].is_array()) {
    if (error) *error = "the launcher string table is not {\"stringData_launcher\": [...]}";
    return false;
  }
  table.clear();
  table.reserve(64);
  for (const auto& item : doc["stringData_launcher"]) {
    if (!item.is_object()) continue;
    Entry entry;
    for (int i = 0; i < 6; ++i) entry.texts[i] = TextField(item, kCodes[i]);
    table[TextField(item, "key")] = std::move(entry);
  }
  return true;
}

bool LauncherStringTable::Load(std::string_view json, std::string* error) {
  table_.clear();
  return ParseTable(json, table_, error);
}

LauncherStringTable::Language LauncherStringTable::ChooseLanguage() {
  const std::string stored = engine::Prefs::Instance().GetString("LanguageType2");
  if (!stored.empty()) {
    for (int i = 0; i < 6; ++i) {
      if (stored == kCodes[i]) return static_cast<Language>(i);
    }
    return Language::ENG;
  }
  if (SystemLanguage == "Chinese" || SystemLanguage == "ChineseSimplified") return Language::CHN;
  if (SystemLanguage == "ChineseTraditional") return Language::TWN;
  if (SystemLanguage == "Korean") return Language::KOR;
  if (SystemLanguage == "Portuguese") return Language::BRPT;
  return Language::ENG;
}

const char* LauncherStringTable::CodeOf(Language language) {
  const int index = static_cast<int>(language);
  return kCodes[index >= 0 && index < 6 ? index : 0];
}

void LauncherStringTable::LoadCurrentLang() {
  if (!currentLangString_.empty()) return;
  currentLang_ = ChooseLanguage();
  currentLangString_ = CodeOf(currentLang_);
}

const std::string& LauncherStringTable::Entry::TextOf(Language language) const {
  const int index = static_cast<int>(language);
  return texts[index >= 0 && index < 6 ? index : 0];
}

std::string LauncherStringTable::GetString(std::string_view key) {
  engine::Log::Debug(kLauncherStringTableTag, "Launcher_GetString {}", key);
  LoadCurrentLang();
  auto it = table_.find(std::string(key));
  if (it == table_.end()) return "W!" + std::string(key);
  std::string text = it->second.TextOf(currentLang_);
  if (text.empty()) text = it->second.texts[0];
  if (text.empty()) return "E!" + std::string(key);
  return Unescape(std::move(text));
}

std::optional<LauncherStringTable::Entry> LauncherStringTable::ParseMessage(std::string_view json) {
  nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object()) return std::nullopt;
  Entry entry;
  for (int i = 0; i < 6; ++i) {
    if (!doc.contains(kCodes[i]) || !doc[kCodes[i]].is_string()) return std::nullopt;
    entry.texts[i] = doc[kCodes[i]].get<std::string>();
  }
  return entry;
}

std::optional<std::string> LauncherStringTable::MaintenanceText(std::string_view json) {
  auto message = ParseMessage(json);
  if (!message) return std::nullopt;
  LoadCurrentLang();
  return Unescape(message->TextOf(currentLang_));
}

std::string LauncherStringTable::Unescape(std::string text) {
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
    text.replace(at, 2, 1, '\n');
  }
  return text;
}

void LauncherStringTable::Reset() {
  table_.clear();
  currentLang_ = Language::MAX;
  currentLangString_.clear();
}
