/*
 * Builds a challenge line as three stacked looks of the same size and switches between them by
 * activating one. The text is written into all three, so changing the look later needs no new
 * text. Index 0 is not cleared, 1 is cleared and 2 is newly completed, and the arrays in Build
 * follow that order.
 */
#include "features/dungeons/ui/detail/UIInstantDungeonMissionItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

namespace {

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

engine::SceneObject* UIInstantDungeonMissionItem::Build(engine::Transform* parent) {
  engine::SceneObject* object = UiParts::Rect(parent, "UIInstantDungeonMissionItem", {kWidth, kHeight}, {0, 0});
  auto* item = object->AddComponent<UIInstantDungeonMissionItem>();
  static const engine::Color kLooks[kStates] = {engine::Color(0.2f, 0.2f, 0.25f, 0.8f),
                                                engine::Color(0.25f, 0.3f, 0.4f, 0.9f),
                                                engine::Color(0.55f, 0.42f, 0.1f, 0.95f)};
  static const char* const kNames[kStates] = {"nonclear", "clear", "complete"};
  for (int i = 0; i < kStates; ++i) {
    const auto at = static_cast<std::size_t>(i);
    engine::Image* look = UiParts::Panel(object->transform(), kNames[i], {kWidth, kHeight}, {0, 0}, UITheme::kNavyPanel);
    look->SetColor(kLooks[i]);
    engine::Transform* t = look->sceneObject()->transform();
    item->_missionStates[at] = look->sceneObject();
    item->_textMission[at] = UiParts::RichLabel(t, "_textMission", {kWidth - 100, kHeight}, {-50, 0}, 20);
    // Measured from the row's centre, the text spans -280 to 180 and the points 185 to 275, so the
    // two do not overlap in the 560 wide row.
    item->_scoreMission[at] = UiParts::RichLabel(t, "_scoreMission", {90, kHeight}, {kWidth / 2 - 50, 0}, 20);
    // Every look starts hidden, so ShownState gives -1 until SetData runs.
    look->sceneObject()->SetActive(false);
  }
  return object;
}

void UIInstantDungeonMissionItem::SetData(const std::string& textMission, const std::string& scoreMission,
                                          bool isClear) {
  for (std::size_t i = 0; i < _missionStates.size(); ++i) {
    if (engine::RichTextLabel* text = _textMission[i].Get()) text->SetText(textMission);
    if (engine::RichTextLabel* score = _scoreMission[i].Get()) score->SetText(scoreMission);
  }
  SetShown(_missionStates[0], !isClear);
  SetShown(_missionStates[1], isClear);
  // A reused cell may still show the newly completed look, so it is hidden on every fill.
  SetShown(_missionStates[2], false);
}

// Changes the look without writing text, so SetData has to come first; a later SetData undoes it.
void UIInstantDungeonMissionItem::UpdateNewCompleteMission() {
  SetShown(_missionStates[0], false);
  SetShown(_missionStates[1], false);
  SetShown(_missionStates[2], true);
}

int UIInstantDungeonMissionItem::ShownState() const {
  for (int i = 0; i < kStates; ++i) {
    const engine::SceneObject* state = _missionStates[static_cast<std::size_t>(i)].Get();
    // activeSelf ignores the parents, so the answer holds while the list itself is hidden.
    if (state && state->activeSelf()) return i;
  }
  return -1;
}
