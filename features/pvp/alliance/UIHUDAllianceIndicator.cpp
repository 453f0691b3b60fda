/*
 * Shows enemy marks over the war map, reusing them through a pool instead of making one per enemy.
 * Start creates the pool, and until then both setters do nothing. SetEnemyPostion moves a mark in
 * use or takes one more from the pool, and SetEnemyCount hides marks and pushes them back. NewMark
 * also records each mark it makes in _releasePools, from which OnDestroy destroys them.
 */
#include "features/pvp/alliance/UIHUDAllianceIndicator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

namespace {


}  // namespace

void UIHUDAllianceIndicator::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  auto* view = root.AddComponent<UIHUDAllianceIndicator>();
  engine::Image* mark = UiParts::Panel(root.transform(), "enemyIndicator", {20, 20}, {0, 0}, UITheme::VioletPanel(1.0f));
  mark->SetColor(engine::Color(1, 0, 0, 1));
  mark->sceneObject()->SetActive(false);
  view->enemyIndicator = mark->sceneObject();
  root.SetActive(wasActive);
}

// A mark made like the template's: its size and colour, under the panel.
engine::Ref<engine::SceneObject> UIHUDAllianceIndicator::NewMark() {
  const engine::SceneObject* source = enemyIndicator.Get();
  const engine::Image* look = source ? source->GetComponent<engine::Image>() : nullptr;
  engine::Image* made =
      UiParts::Panel(transform(), "enemyIndicator(Clone)", {20, 20}, {0, 0}, UITheme::VioletPanel(1.0f));
  // The colour is read from the template's mark, the size is not: it repeats the 20 by 20 of
  // BuildTemplate, so a new size has to be set in both places.
  if (look) made->SetColor(look->color());
  engine::SceneObject* mark = made->sceneObject();
  mark->SetActive(false);
  _releasePools.emplace_back(mark);
  return engine::Ref<engine::SceneObject>(mark);
}

void UIHUDAllianceIndicator::Start() {
  if (_isInit) return;
  // The pool's factory captures this, so the pool must not outlive the component; OnDestroy drops
  // it before destroying the marks.
  _enemyIndicatorPool =
      std::make_unique<MirelObjectPool<engine::Ref<engine::SceneObject>>>(kPoolSize, [this] { return NewMark(); });
  _isInit = true;
}

void UIHUDAllianceIndicator::OnDestroy() {
  _activeEnemyIndicators.clear();
  _enemyIndicatorPool.reset();
  for (const engine::Ref<engine::SceneObject>& mark : _releasePools) {
    if (engine::SceneObject* m = mark.Get()) engine::Object::Destroy(m);
  }
  _releasePools.clear();
}

// Marks have to be filled in without gaps. With two in use, 0 and 1 move their mark, 2 takes a new
// one and 3 is refused with a warning, since nothing would stand at index 2.
void UIHUDAllianceIndicator::SetEnemyPostion(int index, float x, float y) {
  if (!_isInit || index < 0 || index > ActiveCount()) {
    if (_isInit) engine::Log::Warning("alliance", "enemy indicator {} refused: {} in use", index, ActiveCount());
    return;
  }
  if (index == ActiveCount()) {
    engine::Ref<engine::SceneObject> mark = _enemyIndicatorPool->pop();
    if (engine::SceneObject* m = mark.Get()) m->SetActive(true);
    _activeEnemyIndicators.push_back(mark);
  }
  if (engine::SceneObject* m = _activeEnemyIndicators[static_cast<std::size_t>(index)].Get())
    m->transform()->SetLocalPosition({x, y, 0});
}

void UIHUDAllianceIndicator::SetEnemyCount(int count) {
  if (!_isInit) return;
  // Walking downwards keeps the loop valid while it erases: removing entry i shifts only the
  // entries after it, which have been dealt with or are left alone.
  for (int i = std::min(count, ActiveCount()) - 1; i >= 0; --i) {
    engine::Ref<engine::SceneObject> mark = _activeEnemyIndicators[static_cast<std::size_t>(i)];
    if (engine::SceneObject* m = mark.Get()) m->SetActive(false);
    _enemyIndicatorPool->push(mark);
    _activeEnemyIndicators.erase(_activeEnemyIndicators.begin() + i);
  }
}
