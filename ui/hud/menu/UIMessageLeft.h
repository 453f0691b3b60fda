#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "util/PoolStorage.h"

namespace UI::Message {

class DataUIMessageLeft;
class UIMessageLeftItem;

// The left gain list: queued texts (with an item icon and tier) start one
// row at a time once the previous row has climbed its height, faster while
// more wait. It closes when nothing waits and every row is back; while
// stopped no row starts. Every added text waits its turn: none is dropped,
// however many gains arrive at once (the rows climb faster while many wait).
class UIMessageLeft : public Core::UI::BaseUIView<UIMessageLeft> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/UIMessage/UIMessageLeft";
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = kTemplatePath, .Layer = Core::UI::Layer::Message, .isPool = true};
  }
  static void BuildTemplate(engine::SceneObject& root);

  void Add(const std::string& text, int item_key, int item_tier);
  void SetStop(bool isStop) { _isStop = isStop; }
  bool IsStop() const { return _isStop; }
  // The factor every row climbs at: from _speedMin (none or one waiting)
  // up to _speedMax (ten or more waiting).
  float Speed() const;
  std::size_t QueuedCount() const { return _messageQueue.size(); }
  int ShownCount() const;
  // The row started last (none before the first, or once the list closed).
  UIMessageLeftItem* LastItem() const { return _lastItem.Get(); }

  engine::Ref<UIMessageLeftItem> _itemTemplate;
  float _speedMin = 0.5f;
  float _speedMax = 1.25f;
  bool _isStop = false;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Core::ObjectPool::PoolStorage<UIMessageLeftItem>& ItemPool();

  std::deque<std::shared_ptr<DataUIMessageLeft>> _messageQueue;
  std::unique_ptr<Core::ObjectPool::PoolStorage<UIMessageLeftItem>> _itemPool;
  engine::Ref<UIMessageLeftItem> _lastItem;
};

}  // namespace UI::Message
