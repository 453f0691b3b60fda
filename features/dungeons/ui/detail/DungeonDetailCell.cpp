/*
 * Builds the two kinds of cell for the dungeon detail lists and fills them through one shared
 * SetData. Both kinds use the same component and differ in which references their builder sets, so
 * the null checks in SetData let one method serve both.
 */
#include "features/dungeons/ui/detail/DungeonDetailCell.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/ui/parts/DungeonLook.h"
#include "ui/framework/UiParts.h"

engine::SceneObject* DungeonDetailCell::BuildMission(engine::Transform* parent) {
  engine::SceneObject* object = UiParts::Rect(parent, "challengeItemObj", {560, 30}, {0, 0});
  auto* cell = object->AddComponent<DungeonDetailCell>();
  cell->_clearMark =
      UiParts::Panel(object->transform(), "clearMark", {20, 20}, {-265, 0}, DungeonLook::kPanel)->sceneObject();
  cell->_text = UiParts::RichLabel(object->transform(), "text", {440, 30}, {-20, 0}, 18);
  cell->_score = UiParts::RichLabel(object->transform(), "score", {80, 30}, {240, 0}, 18);
  return object;
}

// The grade goes into _score, and _clearMark stays unset, so the clear flag given to SetData has
// no effect on a monster cell.
engine::SceneObject* DungeonDetailCell::BuildMonster(engine::Transform* parent) {
  engine::SceneObject* object =
      UiParts::Panel(parent, "appearMonsterItemObj", {96, 96}, {0, 0}, DungeonLook::kPanel)->sceneObject();
  auto* cell = object->AddComponent<DungeonDetailCell>();
  cell->_text = UiParts::RichLabel(object->transform(), "name", {96, 40}, {0, 10}, 14);
  cell->_score = UiParts::RichLabel(object->transform(), "grade", {96, 24}, {0, -30}, 14);
  return object;
}

void DungeonDetailCell::SetData(const std::string& text, const std::string& score, bool clear) {
  if (_text) _text->SetText(text);
  if (_score) _score->SetText(score);
  if (_clearMark) _clearMark->SetActive(clear);
}

// Gives an empty string when the cell has no text label.
std::string DungeonDetailCell::Text() const { return _text ? _text->text() : std::string(); }
