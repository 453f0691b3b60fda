#pragma once

#include <memory>
#include <unordered_map>

#include "features/chat/core/ChatFilterType.h"

// One node of a banned-word trie: the children by UTF-16 unit, and whether
// the path from the root to here spells a whole word.
class MirelSlangNode {
 public:
  // The child for `ch`, made when missing (`type` is not used).
  MirelSlangNode* AddChild(char16_t ch, ChatFilterType type);
  // The child for `ch`, or null.
  const MirelSlangNode* FindChild(char16_t ch) const;

  bool IsLastNode() const { return bLastNode; }
  void SetIsLastNode(bool value) { bLastNode = value; }

 private:
  std::unordered_map<char16_t, std::unique_ptr<MirelSlangNode>> dicCharCache;
  bool bLastNode = false;
};
