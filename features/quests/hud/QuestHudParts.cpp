/*
 * Builds the small scene objects the quest HUD is made of and updates them, tolerating null. Box
 * makes the sized and placed rectangle; Caption and Press both start from it and return the
 * component they add, so a caller reaches the new object through that component.
 */
#include "features/quests/hud/QuestHudParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

engine::SceneObject* QuestHudParts::Box(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                        engine::Vector2 at) {
  engine::SceneObject* part = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  engine::RectTransform* rect = engine::RectTransform::Of(part);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return part;
}

engine::Text* QuestHudParts::Caption(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                     engine::Vector2 at, bool rich) {
  engine::Text* text = Box(name, parent, size, at)->AddComponent<engine::Text>();
  text->SetSupportRichText(rich);
  return text;
}

engine::Button* QuestHudParts::Press(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                     engine::Vector2 at) {
  engine::SceneObject* part = Box(name, parent, size, at);
  part->AddComponent<engine::Image>();
  return part->AddComponent<engine::Button>();
}

void QuestHudParts::Show(engine::SceneObject* object, bool value) {
  // The check on activeSelf skips SetActive when the object already has the wanted state, so a
  // refresh can call this repeatedly; null does nothing.
  if (object && object->activeSelf() != value) object->SetActive(value);
}

void QuestHudParts::Write(engine::Text* label, const std::string& text) {
  if (label) label->SetText(text);
}
