#pragma once

#include <memory>
#include <vector>

class TutorialPlayItem;

// The simple-guide items, in creation order.
class TutorialPlayItems {
 public:
  TutorialPlayItems();
  ~TutorialPlayItems();
  TutorialPlayItems(TutorialPlayItems&&) noexcept;
  TutorialPlayItems& operator=(TutorialPlayItems&&) noexcept;

  // The first item whose current tutorial key is the key; none.
  TutorialPlayItem* GetItem(int tutorial_key) const;
  TutorialPlayItem& AddItem(std::unique_ptr<TutorialPlayItem> playItem);
  std::vector<std::unique_ptr<TutorialPlayItem>> items;
};
