#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "launcher/JsonStringData_Launcher.h"
#include "launcher/MaintenanceMsg.h"

// The launcher's own string table: it runs before the static data and its
// texts exist. A JSON text asset {"stringData_launcher": [{"key", "kor",
// "eng", "jpn", "chn", "twn", "brpt"}, ...]} loaded once, and the launcher
// language, chosen once from the stored preference "LanguageType2" or the
// device's system language. Lookups never fail: a missing key gives "W!" +
// key, a key without text "E!" + key. Main thread only.
class LauncherStringTable {
 public:
  // LanguageType order.
  enum class Language { ENG = 0, KOR = 1, JPN = 2, CHN = 3, TWN = 4, BRPT = 5, MAX = 6 };

  // Replaces the table; false (table left empty) for text of another shape.
  static bool Load(std::string_view json, std::string* error = nullptr);
  // Chooses the language the first time; later calls do nothing.
  static void LoadCurrentLang();
  static std::string GetString(std::string_view key);
  // The launcher language's text of a maintenance message {"kor", "eng",
  // ...} (no English fallback); none when the text is not such an object.
  static std::optional<std::string> MaintenanceText(std::string_view json);

  static Language currentLang() { return currentLang_; }
  static const std::string& currentLangString() { return currentLangString_; }
  static std::size_t size() { return table_.size(); }

  // The device's system language ("English", "Korean", "Chinese",
  // "ChineseSimplified", "ChineseTraditional", "Portuguese", ...).
  static inline std::string SystemLanguage = "English";
  // SystemLanguage from the platform's device information (kept when the
  // platform names none).
  static void TakeSystemLanguage();

  static void Reset();
  // "\\n" pairs become line breaks.
  static std::string Unescape(std::string text);

  // What both launchers' tables share: the table read from its JSON, an
  // entry's text in a language with the English fallback, the language
  // chosen from the preference "LanguageType2" or the system language, and
  // a language's code.
  using Table = std::unordered_map<std::string, JsonStringData_Launcher>;
  static bool ParseTable(std::string_view json, Table& table, std::string* error);
  // The entry's text in the language, else its English text; empty when
  // both are.
  static const std::string& TextOrEnglish(const JsonStringData_Launcher& entry, Language language);
  static Language ChooseLanguage();
  static const char* CodeOf(Language language);

 private:
  static inline Table table_;
  static inline Language currentLang_ = Language::MAX;
  static inline std::string currentLangString_;
};
