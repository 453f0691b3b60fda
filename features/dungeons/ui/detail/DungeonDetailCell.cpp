#include "features/dungeons/ui/detail/DungeonDetailCell.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/ui/parts/InstantDungeonParts.h"

using P = InstantDungeonParts;

engine::SceneObject* DungeonDetailCell::BuildMission(engine::Transform* parent) {
  engine::SceneObject* object = P::Rect(parent, "challengeItemObj", {560, 30}, {0, 0});
  auto* cell = object->AddComponent<DungeonDetailCell>();
  cell->_clearMark = P::Panel(object->transform(), "clearMark", {20, 20}, {-265, 0})->sceneObject();
  cell->_text = P::Label(object->transform(), "text", {440, 30}, {-20, 0}, 18);
  cell->_score = P::Label(object->transform(), "score", {80, 30}, {240, 0}, 18);
  return object;
}

engine::SceneObject* DungeonDetailCell::BuildMonster(engine::Transform* parent) {
  engine::SceneObject* object = P::Panel(parent, "appearMonsterItemObj", {96, 96}, {0, 0})->sceneObject();
  auto* cell = object->AddComponent<DungeonDetailCell>();
  cell->_text = P::Label(object->transform(), "name", {96, 40}, {0, 10}, 14);
  cell->_score = P::Label(object->transform(), "grade", {96, 24}, {0, -30}, 14);
  return object;
}

void DungeonDetailCell::SetData(const std::string& text, const std::string& score, bool clear) {
  if (_text) _text->SetText(text);
  if (_score) _score->SetText(score);
  if (_clearMark) _clearMark->SetActive(clear);
}

std::string DungeonDetailCell::Text() const { return _text ? _text->text() : std::string(); }
