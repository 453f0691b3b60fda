/*
 * Builds rows from named templates and hands them out again instead of building new ones. all_
 * refers to the rows built here, idle_ to those free to be taken, and lent_ to those lent since
 * the last Settle. Take looks through idle_ before it builds; Give and Lend put rows back, at the
 * end and at the front. The lists hold Refs, so a row may be gone and Get() has to be checked.
 */
#include "engine/ui/RecyclingItemPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RecyclingListItem.h"

namespace engine {

void RecyclingItemPool::SetOwner(UIBehaviour* owner) { owner_ = owner; }

void RecyclingItemPool::Add(ItemTemplate t) {
  for (ItemTemplate& existing : templates_) {
    if (existing.name == t.name) {
      // Rows already built keep their template name, so Take still hands them out under the
      // replaced template.
      existing = std::move(t);
      return;
    }
  }
  templates_.push_back(std::move(t));
}

// The pointer goes into templates_, so a later Add or Clear can leave it dangling.
const RecyclingItemPool::ItemTemplate* RecyclingItemPool::Find(std::string_view name) const {
  for (const ItemTemplate& t : templates_)
    if (t.name == name) return &t;
  return nullptr;
}

void RecyclingItemPool::Clear() {
  // Goes through all_, so rows a view is still showing are destroyed as well as idle ones.
  for (const Ref<RecyclingListItem>& r : all_)
    if (RecyclingListItem* item = r.Get()) Object::Destroy(item->sceneObject());
  all_.clear();
  idle_.clear();
  lent_.clear();
  templates_.clear();
}

SceneObject* RecyclingItemPool::MakeUnder(const Builder& build, Transform* parent) {
  SceneObject* obj = build ? build(parent) : nullptr;
  // false keeps the local placement instead of the world position.
  if (obj && parent && obj->transform()->parent() != parent) obj->transform()->SetParent(parent, false);
  return obj;
}

RecyclingListItem* RecyclingItemPool::Build(const ItemTemplate& t, Transform* parent) {
  SceneObject* obj = MakeUnder(t.build, parent);
  if (!obj) {
    Log::Error("ui", "recycling view: the template '{}' made no row", t.name);
    return nullptr;
  }
  RecyclingListItem* item = obj->GetComponent<RecyclingListItem>();
  // A builder need not add the item component itself.
  if (!item) item = obj->AddComponent<RecyclingListItem>();
  if (!item) return nullptr;
  item->templateName_ = t.name;
  item->view_ = owner_;
  all_.emplace_back(item);
  return item;
}

void RecyclingItemPool::PreCreate(Transform* parent) {
  for (const ItemTemplate& t : templates_) {
    for (int i = 0; i < t.preCreateCount; ++i) {
      if (RecyclingListItem* item = Build(t, parent)) Give(item);
    }
  }
}

const RecyclingItemPool::ItemTemplate* RecyclingItemPool::Known(std::string_view name) const {
  const ItemTemplate* t = Find(name);
  if (!t) Log::Error("ui", "recycling view: no row template named '{}'", name);
  return t;
}

RecyclingListItem* RecyclingItemPool::Make(std::string_view name, Transform* parent) {
  const ItemTemplate* t = Known(name);
  return t ? Build(*t, parent) : nullptr;
}

void RecyclingItemPool::Discard(RecyclingListItem* item) {
  if (!item) return;
  const auto made = [item](const Ref<RecyclingListItem>& r) { return r.Get() == item; };
  // The Refs are dropped before the object is destroyed, while Get() can still be matched with the
  // item.
  std::erase_if(all_, made);
  std::erase_if(idle_, made);
  std::erase_if(lent_, made);
  Object::Destroy(item->sceneObject());
}

RecyclingListItem* RecyclingItemPool::Take(std::string_view name, Transform* parent) {
  const ItemTemplate* t = Known(name);
  if (!t) return nullptr;
  for (auto it = idle_.begin(); it != idle_.end(); ++it) {
    RecyclingListItem* item = it->Get();
    if (item && item->templateName_ == name) {
      // Erasing ends the use of the iterator, so the loop has to return from here.
      idle_.erase(it);
      if (parent && item->transform()->parent() != parent) item->transform()->SetParent(parent, false);
      item->sceneObject()->SetActive(true);
      return item;
    }
  }
  RecyclingListItem* item = Build(*t, parent);
  // Build leaves the active state as the builder set it; a new row must come out active like a
  // reused one.
  if (item) item->sceneObject()->SetActive(true);
  return item;
}

void RecyclingItemPool::Give(RecyclingListItem* item) {
  if (!item) return;
  item->itemIndex_ = -1;
  item->sceneObject()->SetActive(false);
  // A second entry would let the same row be taken twice. A lent row given back is already idle
  // and is just switched off.
  if (!IsIdle(item)) idle_.emplace_back(item);
}

void RecyclingItemPool::Lend(RecyclingListItem* item) {
  if (!item) return;
  item->itemIndex_ = -1;
  if (IsIdle(item)) return;
  // Inserting at the front turns the order round: lending c, b, a leaves a, b, c for Take to find.
  idle_.emplace(idle_.begin(), item);
  lent_.emplace_back(item);
}

void RecyclingItemPool::Settle() {
  for (const Ref<RecyclingListItem>& lent : lent_) {
    RecyclingListItem* item = lent.Get();
    // A row taken again since it was lent has left idle_, so it stays active.
    if (item && IsIdle(item)) item->sceneObject()->SetActive(false);
  }
  lent_.clear();
}

bool RecyclingItemPool::IsIdle(const RecyclingListItem* item) const {
  return std::any_of(idle_.begin(), idle_.end(), [item](const Ref<RecyclingListItem>& r) { return r.Get() == item; });
}

std::vector<RecyclingListItem*> RecyclingItemPool::created() const {
  std::vector<RecyclingListItem*> out;
  for (const Ref<RecyclingListItem>& r : all_)
    if (RecyclingListItem* item = r.Get()) out.push_back(item);
  return out;
}

}  // namespace engine
