#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "data/rows/GameAnimationBlend.h"
#include "data/store/NullableString.h"

// The cross-fade times between animation states, per animation controller
// file, from the one JSON document row "JSON_DATA" of
// "animationBlendListDB2.db". File names are matched without regard to
// letter case (both the document's names and the asked names are
// lower-cased): were only the asked names lower-cased, an entry written with
// a capital could never be found and its controller would lose its
// cross-fade times. Of two entries that differ only in letter case, the one
// written in lower case is kept (the one the asked name finds exactly). A document that cannot be read leaves the table empty and is
// logged; it never stops the start-up.
class GameAnimationBlendData {
 public:
  GameAnimationBlendData() = delete;

  static constexpr const char* kRowKey = "JSON_DATA";

  // Lower-cased file name -> entry.
  static std::map<std::string, std::shared_ptr<const GameAnimationBlend>, std::less<>> dicAnimTransList;

  // Fills the table from the store; an empty table without the row.
  static void Preload();
  // False (logged) for an empty text, else ParsingTable.
  static bool LoadJson(const NullableString& text);
  // Replaces the table with the document's entries; false, with the table
  // empty, for malformed JSON or a document of the wrong shape. A document
  // without "animBlendList" is an empty table. A file name met again keeps
  // its first entry (logged).
  static bool ParsingTable(std::string_view text);
  // The entry of a file name, or null.
  static std::shared_ptr<const GameAnimationBlend> GetAnimTrans(std::string_view fileName);
  static void Clear() { dicAnimTransList.clear(); }
};
