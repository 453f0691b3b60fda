#pragma once

#include <string>
#include <string_view>
#include <vector>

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
};
