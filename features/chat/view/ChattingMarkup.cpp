#include "features/chat/view/ChattingMarkup.h"

#include <regex>

#include "util/ChatType.h"

std::vector<ChattingMarkup::Piece> ChattingMarkup::Split(std::string_view text) {
  static const std::regex tag(R"tag(<(\w*) key="(\w*)" value="(\w*)"/>)tag");
  std::vector<Piece> pieces;
  std::size_t from = 0;
  const std::string owned(text);
  for (auto it = std::sregex_iterator(owned.begin(), owned.end(), tag); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    const auto at = static_cast<std::size_t>(m.position(0));
    pieces.push_back({false, owned.substr(from, at - from), {}, {}, {}});
    pieces.push_back({true, m.str(0), m.str(1), m.str(2), m.str(3)});
    from = at + static_cast<std::size_t>(m.length(0));
  }
  pieces.push_back({false, owned.substr(from), {}, {}, {}});
  return pieces;
}

std::vector<ChattingMarkup::Piece> ChattingMarkup::Plain(std::string_view text) {
  return {Piece{false, std::string(text), {}, {}, {}}};
}

bool ChattingMarkup::ReadsTags(const ChattingMsgStruct& line) {
  return line.chatType == static_cast<int>(ChatType::SYSTEM) || line.chatCategoryType == ChatCategoryType::SYSTEM ||
         line.chatCategoryType == ChatCategoryType::NOTICE;
}

std::vector<ChattingMarkup::Piece> ChattingMarkup::PiecesOf(const ChattingMsgStruct& line, std::string_view text) {
  return ReadsTags(line) ? Split(text) : Plain(text);
}

std::string ChattingMarkup::NoBreakSpaces(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == ' ') {
      out += kNoBreakSpace;
    } else {
      out += c;
    }
  }
  return out;
}
