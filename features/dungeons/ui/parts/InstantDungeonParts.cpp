/*
 * Builds the window's pieces in layers: Rect makes a named object under the parent, and the other
 * builders add the component that gives the piece its role. A button is thus a panel with one more
 * component, and a scroll area is three nested rectangles tied together by one ScrollRect. The
 * text helpers fall back quietly when a label is missing or a pattern does not format.
 */
#include "features/dungeons/ui/parts/InstantDungeonParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UICommonScrollViewCore.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "services/StringsFace.h"

namespace {

const engine::Color kDungeonPanel(0.2f, 0.24f, 0.34f, 1.0f);

}  // namespace

engine::SceneObject* InstantDungeonParts::Rect(engine::Transform* parent, const char* name, engine::Vector2 size,
                                               engine::Vector2 position) {
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  if (engine::RectTransform* rect = engine::RectTransform::Of(object)) {
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
  }
  return object;
}

engine::Image* InstantDungeonParts::Panel(engine::Transform* parent, const char* name, engine::Vector2 size,
                                          engine::Vector2 position) {
  auto* image = Rect(parent, name, size, position)->AddComponent<engine::Image>();
  image->SetColor(kDungeonPanel);
  return image;
}

engine::RichTextLabel* InstantDungeonParts::Label(engine::Transform* parent, const char* name, engine::Vector2 size,
                                                  engine::Vector2 position, float fontSize) {
  auto* label = Rect(parent, name, size, position)->AddComponent<engine::RichTextLabel>();
  label->SetFontSize(fontSize);
  return label;
}

engine::Button* InstantDungeonParts::Button(engine::Transform* parent, const char* name, engine::Vector2 size,
                                            engine::Vector2 position) {
  // Goes from the image back to its object, so the button sits on the same object as the picture
  // it is drawn with.
  return Panel(parent, name, size, position)->sceneObject()->AddComponent<engine::Button>();
}

engine::ScrollRect* InstantDungeonParts::ScrollArea(engine::Transform* parent, const char* name,
                                                    engine::Vector2 size, engine::Vector2 position,
                                                    engine::Transform** content) {
  engine::SceneObject* area = Rect(parent, name, size, position);
  engine::SceneObject* viewport = Rect(area->transform(), "Viewport", size, {0, 0});
  engine::SceneObject* inner = Rect(viewport->transform(), "Content", size, {0, 0});
  // The content grows downwards from the viewport's top.
  if (engine::RectTransform* rect = engine::RectTransform::Of(inner)) {
    // Anchors and pivot all lie at the top centre (x 0.5, y 1), so a later change of the content's
    // height moves only its bottom edge. The zero offset comes after them because it is measured
    // from the anchors to the pivot.
    rect->SetAnchorMin({0.5f, 1.0f});
    rect->SetAnchorMax({0.5f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchoredPosition({0, 0});
  }
  auto* scroll = area->AddComponent<engine::ScrollRect>();
  scroll->SetViewport(engine::RectTransform::Of(viewport));
  scroll->SetContent(engine::RectTransform::Of(inner));
  scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
  scroll->SetHorizontal(false);
  // The out parameter is optional; it receives the innermost transform, the one that scrolls and
  // that cells belong under.
  if (content) *content = inner->transform();
  return scroll;
}

engine::SceneObject* InstantDungeonParts::ListCell(engine::SceneObject* cell, bool fromBottom) {
  return UICommonScrollViewCore::PlaceCellAtCorner(cell, fromBottom);
}

void InstantDungeonParts::Write(engine::RichTextLabel* label, std::string_view key) {
  if (label) label->SetText(StringsFace::Text(key));
}

std::string InstantDungeonParts::Format(const std::string& pattern, const std::vector<CompositeFormat::Arg>& args) {
  std::string out;
  // When formatting fails, whatever was written to `out` is dropped and the caller gets the whole
  // pattern.
  return CompositeFormat::TryFormat(pattern, args, out) ? out : pattern;
}
