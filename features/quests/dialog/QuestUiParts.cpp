/*
 * Creates the objects that quest templates are assembled from. Part makes the object and sets its
 * size and position; Label and ButtonPart call it first and then add their components to the same
 * object.
 */
#include "features/quests/dialog/QuestUiParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

engine::SceneObject* QuestUiParts::Part(engine::Transform* parent, const char* name, engine::Vector2 size,
                                        engine::Vector2 position) {
  // Created with a RectTransform from the start, so the lookup below has one to size and place.
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  engine::RectTransform* rect = engine::RectTransform::Of(object);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return object;
}

engine::RichTextLabel* QuestUiParts::Label(engine::Transform* parent, const char* name, engine::Vector2 size,
                                           engine::Vector2 position, int fontSize) {
  auto* label = Part(parent, name, size, position)->AddComponent<engine::RichTextLabel>();
  label->SetFontSize(fontSize);
  return label;
}

engine::Button* QuestUiParts::ButtonPart(engine::Transform* parent, const char* name, engine::Vector2 size,
                                         engine::Vector2 position) {
  engine::SceneObject* object = Part(parent, name, size, position);
  // The caller gets only the button back; the image sits on the same object, with no sprite set
  // here.
  object->AddComponent<engine::Image>();
  return object->AddComponent<engine::Button>();
}
