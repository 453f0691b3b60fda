#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The loader of the developer cheat list (row 1 of "CheatList2.db") into the
// folder and hot key holders.
//
// The list's commands go to the server's cheat command sender, so it is a
// developer tool: it is loaded only while the developer tools are switched
// on by the build or a launch option, never by a stored preference. While
// they are off the preload leaves the holders empty.
class GameCheatData {
 public:
  GameCheatData() = delete;

  static constexpr std::int32_t kRowKey = 1;
  static constexpr const char* kNotFoundMessage = "MirelChatData___________NOT FOUND!!!";

  static bool DeveloperToolsEnabled() { return developerToolsEnabled_; }
  static void SetDeveloperToolsEnabled(bool enabled) { developerToolsEnabled_ = enabled; }

  // The start-up preload: reads row 1 and parses it (developer tools only).
  static void Preload();
  // Parses a cheat list document into the holders: the folders replace the
  // earlier ones, hot keys are added unless their text is known. False, with
  // the holders untouched, for a text that is not a document of the list;
  // false after storing the folders when the document has no hot key list.
  static bool ParsingTable(std::string_view text);
  // True for none.
  static bool CheckGameDataNull(const void* value, const std::string& errMsg) {
    (void)errMsg;
    return value == nullptr;
  }

 private:
  static inline bool developerToolsEnabled_ = false;
};
