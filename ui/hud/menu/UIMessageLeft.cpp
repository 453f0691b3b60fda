/*
 * Queues gain texts as pooled records and hands them to pooled rows, at most one per Update. A
 * started row calls back for the current speed while it climbs, and once more at the end to be
 * pushed into the pool. Update closes the list when the queue is empty and no row is out.
 */
#include "ui/hud/menu/UIMessageLeft.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/DataUIMessageLeft.h"
#include "ui/hud/menu/UIMessageLeftItem.h"

namespace UI::Message {

void UIMessageLeft::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  auto* view = root.AddComponent<UIMessageLeft>();
  engine::SceneObject* row = UiParts::Rect(root.transform(), "UIMessageLeftItem");
  UIMessageLeftItem::BuildTemplate(*row);
  view->_itemTemplate = row->GetComponent<UIMessageLeftItem>();
  root.SetActive(wasActive);
}

void UIMessageLeft::Awake() {
  if (UIMessageLeftItem* row = _itemTemplate.Get()) row->sceneObject()->SetActive(false);
}

void UIMessageLeft::OnDestroy() {
  _itemPool.reset();
  BaseUIView<UIMessageLeft>::OnDestroy();
}

// Created on first use, so ShownCount has to treat a missing pool as zero rows.
Core::ObjectPool::PoolStorage<UIMessageLeftItem>& UIMessageLeft::ItemPool() {
  if (!_itemPool) {
    _itemPool = std::make_unique<Core::ObjectPool::PoolStorage<UIMessageLeftItem>>(
        transform(), _itemTemplate.Get(), [](engine::Transform* parent) {
          engine::SceneObject* row = UiParts::Rect(parent, "UIMessageLeftItem");
          UIMessageLeftItem::BuildTemplate(*row);
          return row;
        });
  }
  return *_itemPool;
}

void UIMessageLeft::Add(const std::string& text, int item_key, int item_tier) {
  std::shared_ptr<DataUIMessageLeft> record = DataUIMessageLeft::Pool().Pop();
  record->Text = text;
  record->ItemKey = item_key;
  record->ItemTier = item_tier;
  record->SpeedMax = _speedMax;
  _messageQueue.push_back(std::move(record));
}

float UIMessageLeft::Speed() const {
  const std::size_t n = _messageQueue.size();
  // An empty queue counts like one waiting text: 0.5 + 0.75 * 0.1 = 0.575 with the default limits.
  // Five waiting give 0.875, ten or more 1.25.
  float s = n == 0 ? 0.1f : static_cast<float>(std::min<std::size_t>(n, 10)) / 10.0f;
  s = std::clamp(s, 0.0f, 1.0f);
  return _speedMin + (_speedMax - _speedMin) * s;
}

int UIMessageLeft::ShownCount() const { return _itemPool ? _itemPool->PopItemsCount() : 0; }

void UIMessageLeft::Update() {
  // This also skips the closing check below, so a stopped list stays open even when it is empty.
  if (_isStop) return;
  // Only the row started last can hold back the next one, and only while it is active.
  if (UIMessageLeftItem* last = _lastItem.Get(); last && last->sceneObject()->activeInHierarchy() &&
                                                 !last->IsHeightOverDistance())
    return;
  if (!_messageQueue.empty()) {
    std::shared_ptr<DataUIMessageLeft> record = std::move(_messageQueue.front());
    _messageQueue.pop_front();
    UIMessageLeftItem* row = ItemPool().Pop(this, true);
    if (row) {
      _lastItem = row;
      engine::Ref<UIMessageLeft> self(this);
      row->Set(
          record, [self] { return self ? self->Speed() : 1.0f; },
          [self](UIMessageLeftItem* ended) {
            if (self && self->_itemPool) self->_itemPool->Push(ended);
          });
    }
    // Set reads what it needs before it returns and the row keeps no pointer to the record, so it
    // can be reused at once.
    DataUIMessageLeft::Pool().Push(record);
    return;
  }
  if (ShownCount() == 0) Close();
}

void UIMessageLeft::OnDisable() {
  for (const auto& record : _messageQueue) DataUIMessageLeft::Pool().Push(record);
  _messageQueue.clear();
  // Rows cut short by the close go back, so that the next open can close.
  if (_itemPool) _itemPool->PushAll();
  // Otherwise the next opening could wait on a row from this one.
  _lastItem = {};
}

}  // namespace UI::Message
