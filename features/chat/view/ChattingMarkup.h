#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "features/chat/core/ChattingMsgStruct.h"

// The inline tags of chat lines: <name key="k" value="v"/>, name, key and
// value of word characters only (each may be empty), exactly one space
// before each attribute. Anything else is plain text.
class ChattingMarkup {
 public:
  struct Piece {
    bool isTag = false;
    std::string text;  // the piece as written
    std::string name, key, value;
  };

  // The text cut at every tag, tags as pieces of their own, in text order;
  // the empty texts between adjacent tags and at the ends are pieces too.
  static std::vector<Piece> Split(std::string_view text);
  // The whole text as one plain piece: lines of players keep the tags they
  // typed as text.
  static std::vector<Piece> Plain(std::string_view text);
  // Tags are read only in lines the server or the client wrote: system
  // lines and the system and notice channels. A player's own line is never
  // read for tags: a typed user tag would be a link that names one player
  // and opens another, and a typed item tag would hide what was written.
  static bool ReadsTags(const ChattingMsgStruct& line);
  // The pieces a line's text is shown in: cut at its tags when the line's
  // tags are read, else the text whole.
  static std::vector<Piece> PiecesOf(const ChattingMsgStruct& line, std::string_view text);
  // Every space as a no-break space (U+00A0).
  static std::string NoBreakSpaces(std::string_view text);
  static constexpr const char* kNoBreakSpace = "\xC2\xA0";
};
