/*
 * Builds the rectangles, texts and buttons that chat view templates are put together from. Label
 * and Press both start from Box and add their components to its object, so size and position are
 * set in one place.
 */
#include "features/chat/view/ChatViewParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

engine::SceneObject* ChatViewParts::Box(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                        engine::Vector2 at) {
  // Created with a RectTransform from the start, which the size and position below are set on.
  engine::SceneObject* part = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  engine::RectTransform* rect = engine::RectTransform::Of(part);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return part;
}

engine::Text* ChatViewParts::Label(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                   engine::Vector2 at) {
  engine::Text* text = Box(name, parent, size, at)->AddComponent<engine::Text>();
  // With rich text off, markup typed into a chat text is shown as characters and not applied as
  // styling.
  text->SetSupportRichText(false);
  return text;
}

engine::Button* ChatViewParts::Press(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                     engine::Vector2 at) {
  engine::SceneObject* part = Box(name, parent, size, at);
  part->AddComponent<engine::Image>();
  return part->AddComponent<engine::Button>();
}
