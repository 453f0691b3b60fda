/*
 * Checks how chat text is cut at its inline tags, by turning the pieces into short strings and
 * comparing whole lists. One test goes through well-formed and broken tags, the other through very
 * long inputs.
 */
#include "features/chat/view/ChattingMarkup.h"

#include <gtest/gtest.h>

namespace {

// The pieces as "text" for plain pieces and "#name:key:value" for tags.
std::vector<std::string> Shown(const std::vector<ChattingMarkup::Piece>& pieces) {
  std::vector<std::string> out;
  // An empty key or value still leaves its colon, so a tag "item" without either shows as
  // "#item::".
  for (const auto& p : pieces) out.push_back(p.isTag ? "#" + p.name + ":" + p.key + ":" + p.value : p.text);
  return out;
}

TEST(ChattingMarkup, CutsAtWellFormedTagsOnlyKeepingEmptyPiecesBetweenAndAtTheEnds) {
  struct Case {
    const char* text;
    std::vector<std::string> pieces;
  };
  // Two adjacent tags give five pieces: empty, tag, empty, tag, empty. A broken tag makes no cut
  // at all, so its text comes back in one piece with whatever surrounds it.
  const Case cases[] = {
      {"hi <user key=\"k1\" value=\"Bob\"/> there", {"hi ", "#user:k1:Bob", " there"}},
      {"<item key=\"\" value=\"\"/><user key=\"a\" value=\"b\"/>", {"", "#item::", "", "#user:a:b", ""}},
      {"<user key=\"k\" value=\"two words\"/>", {"<user key=\"k\" value=\"two words\"/>"}},  // a space inside
      {"<user key=\"k-1\" value=\"v\"/>", {"<user key=\"k-1\" value=\"v\"/>"}},             // a hyphen
      {"<user value=\"v\" key=\"k\"/>", {"<user value=\"v\" key=\"k\"/>"}},                   // another order
      {"plain", {"plain"}},
      {"", {""}},
      {"<<a key=\"b\" value=\"c\"/>", {"<", "#a:b:c", ""}},                                  // a stray '<' first
      {"<a key=\"b\" value=\"c\"/>/>", {"", "#a:b:c", "/>"}},
      {"<n\xC3\xA9 key=\"k\" value=\"v\"/>", {"<n\xC3\xA9 key=\"k\" value=\"v\"/>"}},  // word characters are ASCII
  };
  for (const Case& c : cases) EXPECT_EQ(Shown(ChattingMarkup::Split(c.text)), c.pieces) << c.text;
  EXPECT_EQ(Shown(ChattingMarkup::Plain("a <user key=\"k\" value=\"v\"/>")),
            std::vector<std::string>{"a <user key=\"k\" value=\"v\"/>"});
}

TEST(ChattingMarkup, ReadsLongTextsOfWordCharactersWithoutRecursing) {
  // The name runs to the end of the text and no key attribute follows, so the only '<' starts no
  // tag and the text stays whole.
  const std::string almost = "<" + std::string(200000, 'w');
  EXPECT_EQ(Shown(ChattingMarkup::Split(almost)), std::vector<std::string>{almost});
  std::string many;
  for (int i = 0; i < 20000; ++i) many += "<t key=\"k\" value=\"v\"/>";
  // Each tag adds itself and the empty text before it, and one last empty text closes the list: 2
  // * 20000 + 1 = 40001.
  EXPECT_EQ(ChattingMarkup::Split(many).size(), 40001u);
}

}  // namespace
