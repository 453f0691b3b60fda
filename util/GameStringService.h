#pragma once

#include <string>
#include <string_view>

// What the shared utilities read of the localised strings (GameStringData of
// the static data framework): the text of a key in the current language.
// The strings subsystem installs its implementation at start-up; until then
// every key reads as missing, which the string table shows as "W!" followed
// by the key. Main thread only.
class GameStringService {
 public:
  virtual ~GameStringService() = default;
  // GameStringData.Find2(key, LanguageType.MAX).
  virtual std::string Find2(std::string_view key) = 0;
  // GameStringData.FindByCache(key): the same lookup.
  virtual std::string FindByCache(std::string_view key) { return Find2(key); }

  // The installed service; null restores the missing-key answer. The
  // caller keeps the object alive while it is installed.
  static void Install(GameStringService* service) { installed_ = service; }
  static std::string Text(std::string_view key);
  static std::string TextByCache(std::string_view key);

 private:
  static inline GameStringService* installed_ = nullptr;
};
