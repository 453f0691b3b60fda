/*
 * Runs one fuzz input through the chat filter and the tag splitter and checks properties that must
 * hold for whatever bytes arrive. ChatLineFuzzOne separates words from line, LoadWords fills the
 * filter, and CheckFilter and CheckTags then examine the same unmasked line. The filter's word
 * list is shared static state, so it is reset before loading and again at the end to keep inputs
 * independent of each other.
 */
#include "features/chat/view/fuzz/ChatLineFuzzHarness.h"

#include <algorithm>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/testing/FuzzCheck.h"
#include "features/chat/core/MirelChatFilter.h"
#include "features/chat/view/ChattingMarkup.h"

namespace {

using engine::testing::FuzzCheck;

// Lines up to this long are also cut with the tag pattern itself, whose
// matcher recurses once per character.
constexpr std::size_t kPatternCheckBytes = 256;

// Takes at most 16 words and ignores the rest. Empty words are passed on too: "ab||c" adds "ab",
// "" and "c", and an empty list adds one empty word.
void LoadWords(std::string_view words) {
  MirelChatFilter::ResetForTests();
  std::size_t from = 0;
  for (int n = 0; n < 16 && from <= words.size(); ++n) {
    // Without the clamp a missing bar would give npos, and npos + 1 wraps to 0, which would start
    // the list over.
    const std::size_t bar = std::min(words.find('|', from), words.size());
    const std::string_view word = words.substr(from, bar - from);
    MirelChatFilter::AddSlang(word, ChatFilterType::Chat);
    MirelChatFilter::AddSlang(word, ChatFilterType::ID);
    from = bar + 1;
  }
}

bool CheckFilter(const std::string& line) {
  const std::string masked = MirelChatFilter::Filter(line, ChatFilterType::Chat);
  // Byte counts would not do, since a character and its mask can differ in UTF-8 length.
  FuzzCheck(engine::Utf8::ToUtf16(masked).size() == engine::Utf8::ToUtf16(line).size(),
            "masking keeps the length in UTF-16 units");
  // Checked in one direction only: a line that counts as slang but comes back unchanged is not
  // reported.
  if (masked != line) FuzzCheck(MirelChatFilter::IsSlang(line, ChatFilterType::Chat), "what is masked is slang");
  // The results of these two calls are dropped; they run only so that a crash or failed check
  // inside them shows up.
  MirelChatFilter::Filter(line, ChatFilterType::ID);
  MirelChatFilter::Match(line, ChatFilterType::ID);
  return masked != line;
}

// A second, independent splitter to compare with. For a<x key="k" value="v"/> it gives "a", the
// tag and an empty last piece.
std::vector<ChattingMarkup::Piece> ByPattern(const std::string& line) {
  static const std::regex tag(R"tag(<(\w*) key="(\w*)" value="(\w*)"/>)tag");
  std::vector<ChattingMarkup::Piece> pieces;
  std::size_t from = 0;
  for (auto it = std::sregex_iterator(line.begin(), line.end(), tag); it != std::sregex_iterator(); ++it) {
    const auto at = static_cast<std::size_t>(it->position(0));
    // Pushed even when empty, so two adjacent tags still have a plain piece between them.
    pieces.push_back({false, line.substr(from, at - from), {}, {}, {}});
    pieces.push_back({true, it->str(0), it->str(1), it->str(2), it->str(3)});
    from = at + static_cast<std::size_t>(it->length(0));
  }
  pieces.push_back({false, line.substr(from), {}, {}, {}});
  return pieces;
}

bool Same(const ChattingMarkup::Piece& a, const ChattingMarkup::Piece& b) {
  return a.isTag == b.isTag && a.text == b.text && a.name == b.name && a.key == b.key && a.value == b.value;
}

bool CheckTags(const std::string& line) {
  const std::vector<ChattingMarkup::Piece> pieces = ChattingMarkup::Split(line);
  // With n tags there are n + 1 plain pieces, 2n + 1 in all, which is always odd.
  FuzzCheck(pieces.size() % 2 == 1, "plain pieces stand around every tag");
  std::string joined;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const ChattingMarkup::Piece& p = pieces[i];
    FuzzCheck(p.isTag == (i % 2 == 1), "tags stand at the odd places");
    if (p.isTag) {
      FuzzCheck(p.text == "<" + p.name + " key=\"" + p.key + "\" value=\"" + p.value + "\"/>", "a tag is as written");
    }
    joined += p.text;
  }
  FuzzCheck(joined == line, "the pieces join back to the line");
  if (line.size() <= kPatternCheckBytes) {
    const std::vector<ChattingMarkup::Piece> expected = ByPattern(line);
    // The sizes are compared first because std::equal, given only the start of the second range,
    // would otherwise read past its end.
    FuzzCheck(expected.size() == pieces.size() && std::equal(pieces.begin(), pieces.end(), expected.begin(), Same),
              "the pieces are those of the tag pattern");
  }
  return pieces.size() > 1;
}

}  // namespace

std::size_t ChatLineFuzzOne(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  // Only the first newline divides the input; later ones stay in the line. Without a newline the
  // whole input is the line.
  const std::string line(newline == std::string_view::npos ? input : input.substr(newline + 1));
  LoadWords(newline == std::string_view::npos ? std::string_view() : input.substr(0, newline));
  const bool masked = CheckFilter(line);
  const bool tagged = CheckTags(line);
  MirelChatFilter::ResetForTests();
  return masked || tagged ? 1 : 0;
}
