#pragma once

// A holder that the fixed reward tables name, with no members of its own;
// nothing makes one yet.
class GameFixRewardItemData {
 public:
  GameFixRewardItemData() = default;
};
