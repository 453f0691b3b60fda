#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "features/chat/core/ChatFilterType.h"
#include "features/chat/core/MirelSlangNode.h"

// Masks banned words in player texts: two tries built from the banned-word
// table, one for chat and titles, one for names. Matching ignores letter
// case (a per-unit lowering that never changes a text's length) and takes
// the longest word at each position; every UTF-16 unit of a match becomes
// "*", and the scan goes on behind it. Main thread only.
class MirelChatFilter {
 public:
  static constexpr char16_t kMask = u'*';

  // Builds both lists from the banned-word rows, once.
  static void Load();
  static bool IsLoaded() { return isLoad; }
  static void AddSlang(std::string_view text, ChatFilterType type);
  // The text with every banned word of the list masked; the text itself
  // when nothing matched.
  static std::string Filter(const std::string& text, ChatFilterType type);
  static bool IsSlang(std::string_view text, ChatFilterType type);
  // The length in UTF-16 units of the longest banned word the text starts
  // with; 0 with none.
  static int Match(std::string_view text, ChatFilterType type);
  // The UTF-16 units with `count` of them from `start` masked, as text; the
  // range is held to the units there are.
  static std::string Replace(std::u16string charArray, int start, int count);
  // Both lists emptied; whether they were loaded stays.
  static void ClearVariables();
  // Tests: both lists emptied and not loaded.
  static void ResetForTests();

  // The lowering used for matching: one unit to one unit, the capitals of
  // ASCII, Latin-1, Greek and Cyrillic.
  static char16_t ToLowerUnit(char16_t ch);

 private:
  static MirelSlangNode& Root(ChatFilterType type);
  // The length of the longest word at `start` of lowered units (a
  // std::u16string_view of lowered units, or AsciiUnits).
  template <class Units>
  static std::size_t LongestAt(const MirelSlangNode& root, const Units& lowered, std::size_t start);
  // A text of ASCII characters only is matched and masked as it stands:
  // each byte is one UTF-16 unit, lowered as it is read.
  static bool IsAscii(std::string_view text);
  static std::string FilterAscii(const MirelSlangNode& root, const std::string& text);
  static std::u16string Lowered(std::string_view text);
  static void MaskUnits(std::u16string& units, std::size_t start, std::size_t count);

  static inline std::unique_ptr<MirelSlangNode> rootNode_CHAT = std::make_unique<MirelSlangNode>();
  static inline std::unique_ptr<MirelSlangNode> rootNode_ID = std::make_unique<MirelSlangNode>();
  static inline bool isLoad = false;
};
