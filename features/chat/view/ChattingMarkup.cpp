#include "features/chat/view/ChattingMarkup.h"

#include <optional>

#include "util/ChatType.h"

namespace {

bool IsWord(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Reads `literal` at `at`, moving past it.
bool Expect(std::string_view text, std::size_t& at, std::string_view literal) {
  if (text.substr(at, literal.size()) != literal) return false;
  at += literal.size();
  return true;
}

std::string_view Word(std::string_view text, std::size_t& at) {
  const std::size_t from = at;
  while (at < text.size() && IsWord(text[at])) ++at;
  return text.substr(from, at - from);
}

// The tag that starts at `from` (text[from] is '<'), its end in `end`.
std::optional<ChattingMarkup::Piece> TagAt(std::string_view text, std::size_t from, std::size_t& end) {
  std::size_t at = from + 1;
  ChattingMarkup::Piece tag{true, {}, {}, {}, {}};
  tag.name = Word(text, at);
  if (!Expect(text, at, " key=\"")) return std::nullopt;
  tag.key = Word(text, at);
  if (!Expect(text, at, "\" value=\"")) return std::nullopt;
  tag.value = Word(text, at);
  if (!Expect(text, at, "\"/>")) return std::nullopt;
  tag.text = text.substr(from, at - from);
  end = at;
  return tag;
}

}  // namespace

// One pass over the text: a tag is tried at each '<', and a try reads no
// further than the next '<', so the whole takes time in proportion to the
// text.
std::vector<ChattingMarkup::Piece> ChattingMarkup::Split(std::string_view text) {
  std::vector<Piece> pieces;
  std::size_t from = 0;
  for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    std::size_t end = 0;
    std::optional<Piece> tag = TagAt(text, at, end);
    if (!tag) continue;
    pieces.push_back({false, std::string(text.substr(from, at - from)), {}, {}, {}});
    pieces.push_back(std::move(*tag));
    from = end;
    at = end - 1;
  }
  pieces.push_back({false, std::string(text.substr(from)), {}, {}, {}});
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
