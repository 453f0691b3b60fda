#include "features/chat/core/MirelSlangNode.h"

MirelSlangNode* MirelSlangNode::AddChild(char16_t ch, ChatFilterType /*type*/) {
  std::unique_ptr<MirelSlangNode>& child = dicCharCache[ch];
  if (!child) child = std::make_unique<MirelSlangNode>();
  return child.get();
}

const MirelSlangNode* MirelSlangNode::FindChild(char16_t ch) const {
  auto it = dicCharCache.find(ch);
  return it == dicCharCache.end() ? nullptr : it->second.get();
}
