/*
 * Keeps dungeon cards in one list per template path and lends them to list cells. A card stays in
 * its path's list while it is lent, and being a child of the container is what marks it as free.
 * Pop fills or grows the list through Load and Make, then moves a card out, and Push only moves it
 * back. SetContainer has to come first, since Make yields nothing without a container.
 */
#include "features/dungeons/maze/DungeonSelectCardPool.h"

#include "assets/MirelAddressables.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "features/dungeons/maze/UIDungeonSelectItem.h"
#include "util/ExtensionSceneObject.h"

namespace {
constexpr const char* kTag = "Dungeons";
// A row's background names its card template without the file's extension.
constexpr const char* kTemplateExtension = ".template";
}  // namespace

void DungeonSelectCardPool::SetContainer(engine::Transform* container) { _container = container; }

UIDungeonSelectItem* DungeonSelectCardPool::Make(const std::string& path) {
  engine::Transform* container = _container.Get();
  if (!container) return nullptr;
  UIDungeonSelectItem* card = nullptr;
  if (!path.empty()) {
    // The instance exists before its component is known, so one without a dungeon card is
    // destroyed here, and the plain card below takes its place.
    if (engine::SceneObject* made = MirelAddressables::Instantiate(path + kTemplateExtension, container)) {
      card = made->GetComponent<UIDungeonSelectItem>();
      if (!card) {
        engine::Log::Warning(kTag, "the card template {} holds no dungeon card", path);
        engine::Object::Destroy(made);
      }
    }
  }
  if (!card) {
    if (!path.empty()) engine::Log::Warning(kTag, "the card template {} did not load: a plain card stands in", path);
    card = UIDungeonSelectItem::Build(container, "card", {0, 0});
  }
  card->sceneObject()->SetActive(false);
  return card;
}

void DungeonSelectCardPool::Load(const std::string& path, int count) {
  std::vector<engine::Ref<UIDungeonSelectItem>>& pool = _dicDungeonSelectItemPool[path];
  while (static_cast<int>(pool.size()) < count) {
    // A failed Make ends the loop, which would otherwise never reach the count.
    UIDungeonSelectItem* card = Make(path);
    if (!card) return;
    pool.emplace_back(card);
  }
}

UIDungeonSelectItem* DungeonSelectCardPool::FirstFree(const std::string& path) const {
  const auto it = _dicDungeonSelectItemPool.find(path);
  if (it == _dicDungeonSelectItemPool.end()) return nullptr;
  for (const engine::Ref<UIDungeonSelectItem>& card : it->second) {
    UIDungeonSelectItem* free = card.Get();
    // The reference may be empty if its card was destroyed elsewhere, so such an entry is passed
    // over, though Count still includes it.
    if (free && free->sceneObject()->transform()->parent() == _container.Get()) return free;
  }
  return nullptr;
}

UIDungeonSelectItem* DungeonSelectCardPool::Pop(const std::string& path, engine::Transform* parent) {
  if (_dicDungeonSelectItemPool.find(path) == _dicDungeonSelectItemPool.end()) Load(path, kFirstLoad);
  UIDungeonSelectItem* card = FirstFree(path);
  if (!card) {
    // With five cards all lent out, this asks for 5 + 10 = 15, so ten are made and the first of
    // them is taken.
    Load(path, Count(path) + kGrowBy);
    card = FirstFree(path);
  }
  // Without a parent the card stays inactive in the container and still counts as free, so the
  // next Pop may return it again.
  if (!card || !parent) return card;
  engine::SceneObject* object = card->sceneObject();
  object->transform()->SetParent(parent, false);
  object->transform()->SetLocalPosition(engine::Vector3::Zero());
  Core::ExtensionSceneObject::SetLocalRectFrameStretchDefault(object);
  object->SetActive(true);
  return card;
}

void DungeonSelectCardPool::Push(UIDungeonSelectItem* card) {
  if (!card || !_container) return;
  card->sceneObject()->transform()->SetParent(_container.Get(), false);
  card->sceneObject()->SetActive(false);
}

void DungeonSelectCardPool::Clear() {
  for (auto& [path, pool] : _dicDungeonSelectItemPool) {
    for (const engine::Ref<UIDungeonSelectItem>& card : pool) {
      // This reaches lent cards too, so cells must not use theirs after a Clear.
      if (UIDungeonSelectItem* c = card.Get()) engine::Object::Destroy(c->sceneObject());
    }
    pool.clear();
  }
  _dicDungeonSelectItemPool.clear();
}

int DungeonSelectCardPool::Count(const std::string& path) const {
  const auto it = _dicDungeonSelectItemPool.find(path);
  return it == _dicDungeonSelectItemPool.end() ? 0 : static_cast<int>(it->second.size());
}
