/*
 * Grows the trie one UTF-16 unit at a time, keeping siblings sorted for FindChild's binary search.
 */
#include "features/chat/core/MirelSlangNode.h"

MirelSlangNode* MirelSlangNode::AddChild(char16_t ch, ChatFilterType /*type*/) {
  const auto at = LowerBound(ch);
  if (at != dicCharCache.end() && at->first == ch) return at->second.get();
  if (ch < 128) asciiChildren_.set(ch);
  // Children are held by pointer, so nodes already returned stay put when the vector grows.
  const auto made = dicCharCache.insert(dicCharCache.begin() + (at - dicCharCache.begin()),
                                        Child{ch, std::make_unique<MirelSlangNode>()});
  return made->second.get();
}
