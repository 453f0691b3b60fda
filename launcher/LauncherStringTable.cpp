/*
 * Turns the JSON string table into a map by key and answers lookups in one chosen language. The
 * language is settled at the first lookup, from the stored setting or else the system language,
 * and kept until Reset. The system language therefore has to be taken before the first lookup to
 * have an effect.
 */
#include "launcher/LauncherStringTable.h"

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "launcher/LauncherStringTables.h"
#include "services/FaceSlot.h"
#include "services/PlatformFace.h"

namespace {

constexpr const char* kLauncherStringTableTag = "MirelLauncher";
// The order must match the Language values and the numbers TextOf takes, since the index is used
// both ways: "kor" at 1 is KOR.
constexpr const char* kCodes[6] = {"eng", "kor", "jpn", "chn", "twn", "brpt"};

}  // namespace

bool LauncherStringTable::ParseTable(std::string_view json, Table& table, std::string* error) {
  std::optional<LauncherStringTables> tables = LauncherStringTables::FromJson(json, error);
  if (!tables) return false;
  // Cleared only after a successful parse, so malformed JSON leaves the caller's table as it was.
  table.clear();
  table.reserve(64);
  for (JsonStringData_Launcher& entry : tables->stringData_launcher) table[entry.key] = std::move(entry);
  return true;
}

bool LauncherStringTable::Load(std::string_view json, std::string* error) {
  // Clearing first means a failed load leaves an empty table rather than the old texts.
  table_.clear();
  return ParseTable(json, table_, error);
}

LauncherStringTable::Language LauncherStringTable::ChooseLanguage() {
  const std::string stored = engine::Prefs::Instance().GetString("LanguageType2");
  if (!stored.empty()) {
    for (int i = 0; i < 6; ++i) {
      if (stored == kCodes[i]) return static_cast<Language>(i);
    }
    // An unknown stored code gives English; the system language is not consulted.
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

void LauncherStringTable::TakeSystemLanguage() {
  if (!FaceSlot<PlatformFace>::IsProvided()) return;
  std::string language = PlatformFace::Get().DeviceInfo().system_language;
  if (!language.empty()) SystemLanguage = std::move(language);
}

void LauncherStringTable::LoadCurrentLang() {
  if (!currentLangString_.empty()) return;
  currentLang_ = ChooseLanguage();
  currentLangString_ = CodeOf(currentLang_);
}

const std::string& LauncherStringTable::TextOrEnglish(const JsonStringData_Launcher& entry, Language language) {
  const std::string& text = entry.TextOf(static_cast<int>(language));
  return text.empty() ? entry.eng : text;
}

std::string LauncherStringTable::GetString(std::string_view key) {
  engine::Log::Debug(kLauncherStringTableTag, "Launcher_GetString {}", key);
  LoadCurrentLang();
  auto it = table_.find(std::string(key));
  // The prefixes tell the two gaps apart on screen: "W!" for an unknown key, "E!" for an entry
  // without text.
  if (it == table_.end()) return "W!" + std::string(key);
  const std::string& text = TextOrEnglish(it->second, currentLang_);
  if (text.empty()) return "E!" + std::string(key);
  return Unescape(text);
}

std::optional<std::string> LauncherStringTable::MaintenanceText(std::string_view json) {
  std::optional<MaintenanceMsg> message = MaintenanceMsg::FromJson(json);
  if (!message) return std::nullopt;
  LoadCurrentLang();
  return Unescape(message->TextOf(static_cast<int>(currentLang_)));
}

std::string LauncherStringTable::Unescape(std::string text) {
  // Each backslash and n pair shrinks to one newline, so the search resumes one character further
  // on.
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
    text.replace(at, 2, 1, '\n');
  }
  return text;
}

void LauncherStringTable::Reset() {
  table_.clear();
  currentLang_ = Language::MAX;
  // The empty code is what makes LoadCurrentLang choose again.
  currentLangString_.clear();
}
