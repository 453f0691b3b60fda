/*
 * Connects a view to the ScrollRect on its object: HookScroll subscribes LayOut to the scroll
 * event, and NewListItem takes rows from the pool with the scroll content as their parent, or the
 * view's own transform without a ScrollRect.
 */
#include "engine/ui/RecyclingView.h"

#include "engine/core/Log.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void RecyclingView::Awake() {
  UIBehaviour::Awake();
  pool_.SetOwner(this);
}

void RecyclingView::OnDestroy() {
  // The handler captures this, so it has to be removed before the view goes away.
  if (ScrollRect* s = scroll_.Get()) s->onValueChanged.Remove(scrollToken_);
}

ScrollRect* RecyclingView::scrollRect() const {
  ScrollRect* s = scroll_.Get();
  return s ? s : GetComponent<ScrollRect>();
}

void RecyclingView::AddRowTemplate(RecyclingItemPool::ItemTemplate t) {
  pool_.SetOwner(this);
  pool_.Add(std::move(t));
}

void RecyclingView::ClearRows() {
  // Emptied first, so that it holds no pointers to rows the pool then destroys.
  shown_.Clear();
  pool_.Clear();
  initialized_ = false;
}

ScrollRect* RecyclingView::HookScroll(std::string_view kind) {
  ScrollRect* s = GetComponent<ScrollRect>();
  if (!s || !s->content()) {
    Log::Error("ui", "{} on '{}' needs a ScrollRect with a content rect", kind, name());
    return nullptr;
  }
  // Hooking again replaces the earlier handler; otherwise one scroll would run LayOut twice.
  if (ScrollRect* old = scroll_.Get(); old && scrollToken_) old->onValueChanged.Remove(scrollToken_);
  scroll_ = s;
  scrollToken_ = s->onValueChanged.Add([this](Vector2) { LayOut(); });
  pool_.SetOwner(this);
  return s;
}

RecyclingListItem* RecyclingView::NewListItem(std::string_view templateName) {
  ScrollRect* s = scrollRect();
  RecyclingListItem* item = pool_.Take(templateName, s ? s->content() : transform());
  if (item) item->view_ = this;
  return item;
}

}  // namespace engine
