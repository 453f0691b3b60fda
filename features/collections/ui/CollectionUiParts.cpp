/*
 * Makes the basic interface pieces of the collection screens in code. Everything starts from Rect,
 * which creates a named object under a parent and places it; panels, labels and scroll areas add
 * their components to such objects, and a button is a panel with a label on it. The functions keep
 * no state, and the objects they return hang under the parent that was passed in.
 */
#include "features/collections/ui/CollectionUiParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "services/StringsFace.h"

engine::SceneObject* CollectionUiParts::Rect(engine::Transform* parent, const char* name, engine::Vector2 size,
                                             engine::Vector2 position) {
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  if (engine::RectTransform* rect = engine::RectTransform::Of(object)) {
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
  }
  return object;
}

engine::Image* CollectionUiParts::Panel(engine::Transform* parent, const char* name, engine::Vector2 size,
                                        engine::Vector2 position, float shade) {
  auto* image = Rect(parent, name, size, position)->AddComponent<engine::Image>();
  // One shade gives a slightly blue grey: 0.2 becomes red 0.2, green 0.23 and blue 0.28, at an
  // opacity of 0.95.
  image->SetColor(engine::Color(shade, shade + 0.03f, shade + 0.08f, 0.95f));
  return image;
}

engine::RichTextLabel* CollectionUiParts::Label(engine::Transform* parent, const char* name, engine::Vector2 size,
                                                engine::Vector2 position, float fontSize) {
  auto* label = Rect(parent, name, size, position)->AddComponent<engine::RichTextLabel>();
  label->SetFontSize(fontSize);
  return label;
}

engine::Button* CollectionUiParts::Button(engine::Transform* parent, const char* name, engine::Vector2 size,
                                          engine::Vector2 position, engine::RichTextLabel** label) {
  engine::Image* back = Panel(parent, name, size, position, 0.3f);
  auto* button = back->sceneObject()->AddComponent<engine::Button>();
  // The label is a child of the button's panel, at its centre offset of zero and in the same size.
  // It is made even when the caller does not ask for it through the out parameter.
  engine::RichTextLabel* text = Label(back->sceneObject()->transform(), "Text", size, {0, 0});
  if (label) *label = text;
  return button;
}

engine::ScrollRect* CollectionUiParts::ScrollArea(engine::Transform* parent, const char* name, engine::Vector2 size,
                                                  engine::Vector2 position, bool horizontal,
                                                  engine::Transform** content) {
  // Three nested objects are made: the area carries the ScrollRect, the viewport is the window
  // onto the list, and the content is what moves. Callers put their entries under the content.
  engine::SceneObject* area = Rect(parent, name, size, position);
  engine::SceneObject* viewport = Rect(area->transform(), "Viewport", size, {0, 0});
  // The viewport fills the area; its edges are insets from the area's.
  if (engine::RectTransform* rect = engine::RectTransform::Of(viewport)) {
    // Anchors on opposite corners with zero offsets make the viewport follow the area when that is
    // resized later; the size passed to Rect above no longer decides.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
  }
  engine::SceneObject* inner = Rect(viewport->transform(), "Content", size, {0, 0});
  if (engine::RectTransform* rect = engine::RectTransform::Of(inner)) {
    // The content grows from the viewport's top edge, or from its left one.
    const engine::Vector2 corner = horizontal ? engine::Vector2{0.0f, 0.5f} : engine::Vector2{0.5f, 1.0f};
    // Both anchors and the pivot share one point, so that edge stays put when the content is
    // resized. In a vertical list 600 high that grows to 900, the top stays in place and the 300
    // are added below.
    rect->SetAnchorMin(corner);
    rect->SetAnchorMax(corner);
    rect->SetPivot(corner);
    rect->SetAnchoredPosition({0, 0});
  }
  auto* scroll = area->AddComponent<engine::ScrollRect>();
  scroll->SetViewport(engine::RectTransform::Of(viewport));
  scroll->SetContent(engine::RectTransform::Of(inner));
  scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
  // Exactly one axis scrolls, the one along which the content grows.
  scroll->SetHorizontal(horizontal);
  scroll->SetVertical(!horizontal);
  if (content) *content = inner->transform();
  return scroll;
}

// Takes a string key and looks its text up, whereas SetText shows the given text as it is.
void CollectionUiParts::Write(engine::RichTextLabel* label, std::string_view key) {
  if (label) label->SetText(StringsFace::Text(key));
}

void CollectionUiParts::SetText(engine::RichTextLabel* label, std::string text) {
  if (label) label->SetText(std::move(text));
}
