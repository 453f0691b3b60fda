#pragma once

#include <algorithm>
#include <bitset>
#include <memory>
#include <utility>
#include <vector>

#include "features/chat/core/ChatFilterType.h"

// One node of a banned-word trie: the children by UTF-16 unit, and whether
// the path from the root to here spells a whole word.
class MirelSlangNode {
 public:
  // The child for `ch`, made when missing (`type` is not used).
  MirelSlangNode* AddChild(char16_t ch, ChatFilterType type);
  // The child for `ch`, or null. The filter asks at every unit of a text:
  // a search in the children's units, which are kept in order.
  const MirelSlangNode* FindChild(char16_t ch) const {
    const auto it = LowerBound(ch);
    return it != dicCharCache.end() && it->first == ch ? it->second.get() : nullptr;
  }

  // Whether a child's unit is the ASCII character `c` (below 128): the
  // filter's quick look before it walks from a position.
  bool HasAsciiChild(unsigned char c) const { return c < 128 && asciiChildren_.test(c); }

  bool IsLastNode() const { return bLastNode; }
  void SetIsLastNode(bool value) { bLastNode = value; }

 private:
  using Child = std::pair<char16_t, std::unique_ptr<MirelSlangNode>>;
  std::vector<Child>::const_iterator LowerBound(char16_t ch) const {
    return std::lower_bound(dicCharCache.begin(), dicCharCache.end(), ch,
                            [](const Child& child, char16_t unit) { return child.first < unit; });
  }

  std::vector<Child> dicCharCache;  // ordered by unit
  std::bitset<128> asciiChildren_;
  bool bLastNode = false;
};
