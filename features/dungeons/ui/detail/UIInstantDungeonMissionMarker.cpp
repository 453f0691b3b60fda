/*
 * Builds a small marker with three stacked looks (not cleared, cleared, taken) and switches
 * between them by index. A ClearBox is larger and also carries a take and an info button, while a
 * RewardPoint keeps its earlier looks visible as its state changes.
 */
#include "features/dungeons/ui/detail/UIInstantDungeonMissionMarker.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

UIInstantDungeonMissionMarker* UIInstantDungeonMissionMarker::Build(engine::Transform* parent, const char* name,
                                                                    engine::Vector2 position, Kind kind) {
  const engine::Vector2 size = kind == Kind::ClearBox ? engine::Vector2{56, 56} : engine::Vector2{14, 14};
  engine::SceneObject* object = UiParts::Rect(parent, name, size, position);
  auto* marker = object->AddComponent<UIInstantDungeonMissionMarker>();
  marker->kind = kind;
  static const engine::Color kLooks[kStates] = {engine::Color(0.35f, 0.35f, 0.4f, 1.0f),
                                                engine::Color(0.95f, 0.75f, 0.2f, 1.0f),
                                                engine::Color(0.3f, 0.6f, 0.35f, 1.0f)};
  static const char* const kNames[kStates] = {"nonclear", "clear", "taken"};
  for (int i = 0; i < kStates; ++i) {
    engine::Image* look = UiParts::Panel(object->transform(), kNames[i], size, {0, 0}, UITheme::kNavyPanel);
    look->SetColor(kLooks[i]);
    marker->_conditions[static_cast<std::size_t>(i)] = look->sceneObject();
  }
  if (kind == Kind::ClearBox) {
    marker->_takeButton = UiParts::Button(object->transform(), "_takeButton", size, {0, 0}, UITheme::kNavyPanel);
    // The button's own image is made fully transparent so the look beneath it stays visible.
    marker->_takeButton->GetComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0));
    // With a 56 wide box, the info button spans 14 to 34 on both axes and sticks out 6 past the
    // corner.
    marker->_infoButton = UiParts::Button(object->transform(), "_infoButton", {20, 20}, {24, 24}, UITheme::kNavyPanel);
  }
  marker->Init();
  return marker;
}

void UIInstantDungeonMissionMarker::Init() {
  for (const engine::Ref<engine::SceneObject>& state : _conditions) {
    if (state) state->SetActive(false);
  }
  // The index is 0 although no look is shown yet; SetState must be called to show one.
  stateIndex = 0;
}

// The index must be a valid position in _conditions, as it is not checked. The old look is handled
// before the new one is shown, so setting the same state again leaves it visible. On a
// RewardPoint, going from 0 to 1 leaves both looks active.
void UIInstantDungeonMissionMarker::SetState(int index) {
  if (engine::SceneObject* current = _conditions[static_cast<std::size_t>(stateIndex)].Get()) {
    current->SetActive(kind == Kind::RewardPoint);
  }
  if (engine::SceneObject* next = _conditions[static_cast<std::size_t>(index)].Get()) next->SetActive(true);
  stateIndex = index;
}
