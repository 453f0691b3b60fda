/*
 * Builds the basic pieces of tooltip layouts and switches or fills them. Rect makes the positioned
 * object that Label and Picture add their component to, and Press stacks a button on a Picture.
 * The Show and SetText helpers accept unset references and then do nothing, so callers need no
 * checks.
 */
#include "features/tooltips/frames/TooltipFrames.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

engine::SceneObject* TooltipFrames::Rect(const char* name, engine::Transform* parent, engine::Vector2 size,
                                         engine::Vector2 at) {
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  engine::RectTransform* rect = engine::RectTransform::Of(object);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return object;
}

engine::Text* TooltipFrames::Label(const char* name, engine::Transform* parent, engine::Vector2 size,
                                   engine::Vector2 at) {
  auto* text = Rect(name, parent, size, at)->AddComponent<engine::Text>();
  // Needed for labels whose strings carry markup such as colour tags.
  text->SetSupportRichText(true);
  return text;
}

engine::Image* TooltipFrames::Picture(const char* name, engine::Transform* parent, engine::Vector2 size,
                                      engine::Vector2 at) {
  return Rect(name, parent, size, at)->AddComponent<engine::Image>();
}

engine::Button* TooltipFrames::Press(const char* name, engine::Transform* parent, engine::Vector2 size,
                                     engine::Vector2 at) {
  engine::Image* image = Picture(name, parent, size, at);
  auto* button = image->sceneObject()->AddComponent<engine::Button>();
  // The button's image is on the same object, and its state changes are drawn on it.
  button->SetTargetGraphic(image);
  return button;
}

// Switches the whole object that carries the component, so its children and sibling components go
// with it.
void TooltipFrames::Show(engine::Component* component, bool on) {
  if (component) component->sceneObject()->SetActive(on);
}

void TooltipFrames::Show(const engine::Ref<engine::SceneObject>& object, bool on) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(on);
}

void TooltipFrames::SetText(const engine::Ref<engine::Text>& label, std::string text) {
  if (engine::Text* t = label.Get()) t->SetText(std::move(text));
}

// Asks about the hierarchy: an object that is on below a hidden parent counts as not shown, and so
// does null.
bool TooltipFrames::IsShown(const engine::Component* component) {
  return component && component->sceneObject()->activeInHierarchy();
}
