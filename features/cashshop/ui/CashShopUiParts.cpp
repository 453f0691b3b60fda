/*
 * Builds widgets in code by stacking one step on another: Rect makes a named, sized and placed
 * object, and Panel and Label add their component to it. Button puts a Label on a Panel, and the
 * two public scroll areas share one private builder that differs only by axis. The remaining
 * helpers act on a widget that may be null, or format a pattern with a fallback.
 */
#include "features/cashshop/ui/CashShopUiParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"

engine::SceneObject* CashShopUiParts::Rect(engine::Transform* parent, const char* name, engine::Vector2 size,
                                           engine::Vector2 position) {
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  if (engine::RectTransform* rect = engine::RectTransform::Of(object)) {
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
  }
  return object;
}

engine::Image* CashShopUiParts::Panel(engine::Transform* parent, const char* name, engine::Vector2 size,
                                      engine::Vector2 position, float shade) {
  auto* image = Rect(parent, name, size, position)->AddComponent<engine::Image>();
  // The shade is the red part; green and blue are 1.1 and 1.4 times it, so 0.3 gives 0.3, 0.33 and
  // 0.42. Above a shade of about 0.71 blue passes 1.
  image->SetColor(engine::Color(shade, shade * 1.1f, shade * 1.4f, 1.0f));
  return image;
}

engine::RichTextLabel* CashShopUiParts::Label(engine::Transform* parent, const char* name, engine::Vector2 size,
                                              engine::Vector2 position, float fontSize) {
  auto* label = Rect(parent, name, size, position)->AddComponent<engine::RichTextLabel>();
  label->SetFontSize(fontSize);
  return label;
}

engine::Button* CashShopUiParts::Button(engine::Transform* parent, const char* name, engine::Vector2 size,
                                        engine::Vector2 position, engine::RichTextLabel** label) {
  // The button sits on the panel's own object, and the caption is a child of it with the same
  // size, centred by a zero offset.
  engine::Image* face = Panel(parent, name, size, position, 0.3f);
  auto* button = face->sceneObject()->AddComponent<engine::Button>();
  engine::RichTextLabel* text = Label(face->transform(), "Text", size, {0, 0});
  if (label) *label = text;
  return button;
}

engine::ScrollRect* CashShopUiParts::HorizontalScrollArea(engine::Transform* parent, const char* name,
                                                          engine::Vector2 size, engine::Vector2 position) {
  return ScrollArea(parent, name, size, position, true);
}

engine::ScrollRect* CashShopUiParts::VerticalScrollArea(engine::Transform* parent, const char* name,
                                                        engine::Vector2 size, engine::Vector2 position) {
  return ScrollArea(parent, name, size, position, false);
}

engine::ScrollRect* CashShopUiParts::ScrollArea(engine::Transform* parent, const char* name, engine::Vector2 size,
                                                engine::Vector2 position, bool horizontal) {
  engine::SceneObject* area = Rect(parent, name, size, position);
  engine::SceneObject* viewport = Rect(area->transform(), "Viewport", size, {0, 0});
  engine::SceneObject* content = Rect(viewport->transform(), "Content", size, {0, 0});
  // The content grows to the right from the viewport's left edge, or down
  // from its top edge.
  if (engine::RectTransform* rect = engine::RectTransform::Of(content)) {
    // Both anchors and the pivot share this one point: {0, 0.5} is the middle of the left edge,
    // {0.5, 1} the middle of the top. A size change then leaves that edge in place.
    const engine::Vector2 edge = horizontal ? engine::Vector2{0.0f, 0.5f} : engine::Vector2{0.5f, 1.0f};
    rect->SetAnchorMin(edge);
    rect->SetAnchorMax(edge);
    rect->SetPivot(edge);
    // The position is measured with the new anchors and pivot, so it is zeroed after them to lay
    // the content's edge on the viewport's.
    rect->SetAnchoredPosition({0, 0});
  }
  auto* scroll = area->AddComponent<engine::ScrollRect>();
  scroll->SetViewport(engine::RectTransform::Of(viewport));
  scroll->SetContent(engine::RectTransform::Of(content));
  scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
  scroll->SetHorizontal(horizontal);
  scroll->SetVertical(!horizontal);
  return scroll;
}

void CashShopUiParts::Show(engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

void CashShopUiParts::SetText(engine::RichTextLabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

std::string CashShopUiParts::Format(const std::string& pattern, const std::vector<CompositeFormat::Arg>& args) {
  std::string out;
  // The result goes to a string of its own, so whatever a failed attempt leaves in it is dropped
  // and the raw pattern is returned.
  return CompositeFormat::TryFormat(pattern, args, out) ? out : pattern;
}
