#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "launcher/LauncherStringTable.h"

// The second launcher's string table: the built-in text resource
// "launcher" (the same layout as LauncherStringTable's), the language chosen
// at the first lookup, and the maintenance message of the versions record.
// Lookups never fail: "N!" + key after Unload, "W!" + key for a key the
// table lacks, "E!" + key for a key without text. Main thread only.
class MirelLauncherStrings {
 public:
  // The built-in resource "launcher"; replaceable for tests (empty: none).
  static inline std::string Resource;

  static bool Load();
  static void Unload();
  static std::string GetString(std::string_view key);
  static std::string LoadMaintenanceMessage(std::string_view message);
  static const std::string& CurrentLangString() { return currentLangString_; }
  static void Reset();

 private:
  static void ChooseLanguageOnce();

  static inline std::unique_ptr<LauncherStringTable::Table> StringTables = std::make_unique<LauncherStringTable::Table>();
  static inline LauncherStringTable::Language currentLang_ = LauncherStringTable::Language::ENG;
  static inline std::string currentLangString_;
};
