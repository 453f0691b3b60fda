#include "core/create/UIActorCustomItemList.h"

#include <algorithm>

#include "core/create/UIActorCustomItem.h"
#include "engine/core/SceneObject.h"

void UIActorCustomItemList::SetUp(int count, Provider provider) {
  _provider = std::move(provider);
  _setUp = true;
  SetItemCount(count);
}

void UIActorCustomItemList::SetItemCount(int count) {
  _count = std::max(0, count);
  _firstShown = 0;
  RefreshShown();
}

void UIActorCustomItemList::ClearShown() {
  for (auto& [position, cell] : _shown) {
    (void)position;
    if (cell) engine::Object::Destroy(cell->sceneObject());
  }
  _shown.clear();
}

void UIActorCustomItemList::RefreshShown() {
  ClearShown();
  if (!_provider) return;
  const int end = std::min(_count, _firstShown + visibleCount);
  for (int i = _firstShown; i < end; ++i) {
    if (UIActorCustomItem* cell = _provider(*this, i)) _shown[i] = cell;
  }
}

void UIActorCustomItemList::MoveTo(int position) {
  if (position < 0 || position >= _count) return;
  const int first = std::clamp(position, 0, std::max(0, _count - visibleCount));
  if (first == _firstShown && !_shown.empty()) return;
  _firstShown = first;
  RefreshShown();
}

UIActorCustomItem* UIActorCustomItemList::ShownCell(int position) const {
  auto it = _shown.find(position);
  return it == _shown.end() ? nullptr : it->second;
}

UIActorCustomItem* UIActorCustomItemList::NewCell() {
  engine::SceneObject* o = engine::SceneObject::Create(UIActorCustomItem::kTemplate, transform());
  auto* cell = o->AddComponent<UIActorCustomItem>();
  cell->_selectImage = engine::SceneObject::Create("selectImage", o->transform());
  cell->_colorCutumImage = engine::SceneObject::Create("colorCustomImage", o->transform());
  return cell;
}
