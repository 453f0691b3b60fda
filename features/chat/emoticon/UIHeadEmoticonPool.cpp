/*
 * Shows a received emoticon on a pooled item for a fixed time and then takes the item back.
 * AttacheEmoticon moves an item from pool_ to inUse_ and starts a timer, whose finish event calls
 * Return to hide the item and put it at the end of pool_. The items are made once, as soon as the
 * HUD canvas exists.
 */
#include "features/chat/emoticon/UIHeadEmoticonPool.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/chat/emoticon/UIEmoticonItem.h"
#include "services/ActorsFace.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiParts.h"
#include "util/MirelTimerEvent.h"

namespace {

constexpr int kMotion = static_cast<int>(UIEmoticonItemType::Motion);
constexpr float kItemSize = 80.0f;

void SetShown(UIEmoticonItem* item, bool shown) {
  if (item && item->sceneObject()->activeSelf() != shown) item->sceneObject()->SetActive(shown);
}

}  // namespace

UIHeadEmoticonPool::UIHeadEmoticonPool() { Fill(); }

UIHeadEmoticonPool::~UIHeadEmoticonPool() {
  for (const auto& list : {&pool_, &inUse_}) {
    for (const engine::Ref<UIEmoticonItem>& item : *list) {
      if (UIEmoticonItem* live = item.Get()) {
        MirelTimerEvent::Stop(live, false);
        engine::Object::Destroy(live->sceneObject());
      }
    }
  }
}

bool UIHeadEmoticonPool::Fill() {
  if (filled_) return true;
  engine::SceneObject* canvas = UIManager::_HUDCanvasObject.Get();
  // Leaves filled_ unset, so the next AttacheEmoticon tries again.
  if (!canvas) return false;
  filled_ = true;
  for (std::size_t i = 0; i < kPoolSize; ++i) {
    engine::SceneObject* object = UiParts::Rect(canvas->transform(), "UIHeadEmoticon", {kItemSize, kItemSize});
    UIEmoticonItem* item = UIEmoticonItem::BuildTemplate(*object);
    object->SetActive(false);
    pool_.emplace_back(item);
  }
  return true;
}

void UIHeadEmoticonPool::AttacheEmoticon(const ChattingMsgStruct& chatContext) {
  // The empty check also protects front() below. It comes before the search for the sender's item,
  // so with the pool spent the old emoticon stays.
  if (!Fill() || pool_.empty() || chatContext.IsEmpty()) return;
  if (static_cast<int>(chatContext.chatCategoryType) == kMotion) return;
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t owner = chatContext.sender_id;
  if (!actors.HasActor(owner) || !actors.IsBaseModelLoaded(owner)) return;
  const auto same = std::find_if(inUse_.begin(), inUse_.end(), [owner](const engine::Ref<UIEmoticonItem>& item) {
    return item.Get() && item->onwer_id == owner;
  });
  if (same != inUse_.end()) {
    SetShown(same->Get(), false);
    // The replaced item is not pooled here, as its own timer still returns it. Two quick messages
    // from one sender leave 8 of 10 items pooled and one in use.
    inUse_.erase(same);
  }
  UIEmoticonItem* item = pool_.front().Get();
  pool_.erase(pool_.begin());
  if (!item) return;
  inUse_.emplace_back(item);
  SetShown(item, true);
  item->onwer_id = owner;
  UIEmoticonItemContext context;
  context.catagory = static_cast<UIEmoticonItemType>(static_cast<int>(chatContext.chatCategoryType));
  context.targetCharID = owner;
  context.key = chatContext.emotion_key;
  context.sizeLevel = chatContext.emotion_value;
  item->SetData(0, context, false, false);
  // A value of 0 gives scale 1.0, 3 gives 1.6 and 5 gives 2.0.
  const float scale = 1.0f + static_cast<float>(chatContext.emotion_value) / 5.0f;
  item->transform()->SetLocalScale({scale, scale, 1.0f});
  engine::Ref<UIEmoticonItem> ref(item);
  MirelTimerEvent::PlayOneShot(item, 0.0f, kShowSeconds, nullptr,
                               MirelTimerEvent::FinishEvent([this, ref] { Return(ref.Get()); }));
}

void UIHeadEmoticonPool::Return(UIEmoticonItem* item) {
  if (!item) return;
  SetShown(item, false);
  item->onwer_id = 0;
  // Finds nothing for an item that was replaced earlier, which then just rejoins the pool.
  std::erase_if(inUse_, [item](const engine::Ref<UIEmoticonItem>& used) { return used.Get() == item; });
  pool_.emplace_back(item);
}
