/*
 * Builds the skill screen's template pieces in layers: Part makes the bare frame, Label and
 * ImageAt add one component to it, and ButtonAt puts its button on the same object as the image
 * from ImageAt.
 */
#include "combat/ui/skillsetting/SkillSettingParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

engine::SceneObject* SkillSettingParts::Part(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                             engine::Vector2 size) {
  engine::SceneObject* o = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  engine::RectTransform::Of(o)->SetSizeDelta(size);
  engine::RectTransform::Of(o)->SetAnchoredPosition(at);
  return o;
}

engine::RichTextLabel* SkillSettingParts::Label(const std::string& name, engine::Transform* parent, engine::Vector2 at) {
  return Part(name, parent, at, {300, 40})->AddComponent<engine::RichTextLabel>();
}

engine::Image* SkillSettingParts::ImageAt(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                          engine::Vector2 size) {
  return Part(name, parent, at, size)->AddComponent<engine::Image>();
}

engine::Button* SkillSettingParts::ButtonAt(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                            engine::Vector2 size) {
  return ImageAt(name, parent, at, size)->sceneObject()->AddComponent<engine::Button>();
}

// A null object is ignored. The compare is with the object's own flag, activeSelf, so an object
// hidden only through its parent still counts as shown, and SetActive is called just when the flag
// changes.
void SkillSettingParts::SetShown(engine::SceneObject* o, bool shown) {
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}
