/*
 * Builds the parts in layers: Frame makes the placed object, Picture and Label each add one
 * graphic to it, and ButtonAt adds a button to a picture. The caller gets the last component added
 * and can reach the object through it.
 */
#include "features/items/use/ItemsTemplateParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

// Anchors and pivot stay as the new object has them, so centre and size are read against those.
engine::RectTransform* ItemsTemplateParts::Frame(const std::string& name, engine::Transform* parent,
                                                 engine::Vector2 centre, engine::Vector2 size) {
  engine::SceneObject* o = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  engine::RectTransform* rt = engine::RectTransform::Of(o);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(centre);
  return rt;
}

engine::Image* ItemsTemplateParts::Picture(const std::string& name, engine::Transform* parent, engine::Vector2 centre,
                                           engine::Vector2 size, bool hits) {
  engine::Image* image = Frame(name, parent, centre, size)->sceneObject()->AddComponent<engine::Image>();
  image->SetRaycastTarget(hits);
  return image;
}

engine::RichTextLabel* ItemsTemplateParts::Label(const std::string& name, engine::Transform* parent,
                                                 engine::Vector2 centre, engine::Vector2 size) {
  auto* label = Frame(name, parent, centre, size)->sceneObject()->AddComponent<engine::RichTextLabel>();
  // Text takes no touches, so a label laid over a button does not catch its taps.
  label->SetRaycastTarget(false);
  return label;
}

engine::Button* ItemsTemplateParts::ButtonAt(const std::string& name, engine::Transform* parent,
                                             engine::Vector2 centre, engine::Vector2 size) {
  // The picture is made with hits on, since the button is touched through it.
  return Picture(name, parent, centre, size, true)->sceneObject()->AddComponent<engine::Button>();
}
