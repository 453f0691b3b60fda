#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "features/chat/core/ChatEmoticonLink.h"

class UIEmoticonItem;

// The emoticons over the speakers' heads: a fixed pool of emoticon items
// made once on the HUD canvas. A received emoticon or effect takes the
// first free item, scaled by its size level, over its sender's head for
// two seconds of real time; a second one of the same actor replaces the
// first at once (the first still returns to the pool at its own time). A
// motion shows nothing here, and with the pool spent nothing is shown.
// Main thread only.
class UIHeadEmoticonPool : public ChatEmoticonLink {
 public:
  static constexpr std::size_t kPoolSize = 10;
  static constexpr float kShowSeconds = 2.0f;

  UIHeadEmoticonPool();
  ~UIHeadEmoticonPool() override;
  UIHeadEmoticonPool(const UIHeadEmoticonPool&) = delete;
  UIHeadEmoticonPool& operator=(const UIHeadEmoticonPool&) = delete;

  void AttacheEmoticon(const ChattingMsgStruct& chatContext) override;

  std::size_t PooledCount() const { return pool_.size(); }
  const std::vector<engine::Ref<UIEmoticonItem>>& InUse() const { return inUse_; }

 private:
  // The items, made on the HUD canvas when it exists.
  bool Fill();
  void Return(UIEmoticonItem* item);

  bool filled_ = false;
  std::vector<engine::Ref<UIEmoticonItem>> pool_;
  std::vector<engine::Ref<UIEmoticonItem>> inUse_;
};
