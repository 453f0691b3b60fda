/*
 * Builds the compound widgets of the land screens as objects under a given parent and hands back a
 * raw pointer to the component the caller goes on to drive. The builders start from a UiParts
 * panel and add or arrange components on it, while CostFill decorates an object the caller already
 * has. LeftPiece and PlaceX belong together: the first fixes anchors and pivot so that the second
 * can treat x and width as plain distances from the parent's left edge. Nothing is remembered
 * between calls.
 */
#include "features/privateland/ui/PrivateLandPieces.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ElementSaveColor.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/controls/UICommonLoopListView.h"

namespace UI::PrivateLand {

engine::Slider* PrivateLandPieces::Bar(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                        engine::Vector2 centre) {
  return UiParts::Panel(parent, name, size, centre, UITheme::kLandFill)->sceneObject()->AddComponent<engine::Slider>();
}

Core::UI::View::Element::ElementToggle* PrivateLandPieces::Switch(engine::Transform* parent,
                                                                   const std::string& name, engine::Vector2 size,
                                                                   engine::Vector2 centre) {
  // The box carries the toggle and both marks are its children at 60% of its size. The off mark is
  // given no image here, so in the off state the box's own fill is what shows.
  engine::SceneObject* box = UiParts::Panel(parent, name, size, centre, UITheme::kLandFill)->sceneObject();
  auto* toggle = box->AddComponent<Core::UI::View::Element::ElementToggle>();
  engine::Image* on = UiParts::Panel(box->transform(), "on", size * 0.6f, {0, 0}, UITheme::kLandFill);
  on->SetColor(UITheme::kSwitchOn);
  toggle->on = on->sceneObject();
  toggle->off = UiParts::Rect(box->transform(), "off", size * 0.6f, {0, 0});
  return toggle;
}

Core::UI::View::Element::ElementSaveColor* PrivateLandPieces::CostFill(engine::SceneObject& fill) {
  auto* colour = fill.AddComponent<Core::UI::View::Element::ElementSaveColor>();
  // The position in this list is what `sort` selects, so reordering the entries recolours every
  // screen that uses it.
  colour->colors = {engine::Color(0.4f, 0.8f, 0.3f, 1), engine::Color(0.3f, 0.6f, 0.9f, 1),
                    engine::Color(0.9f, 0.6f, 0.2f, 1), engine::Color(0.8f, 0.3f, 0.6f, 1)};
  return colour;
}

engine::RectTransform* PrivateLandPieces::LeftPiece(engine::Transform* parent, const std::string& name,
                                                     engine::Vector2 size) {
  engine::RectTransform* rect = engine::RectTransform::Of(UiParts::Panel(parent, name, size, {0, 0}, UITheme::kLandFill)->sceneObject());
  // With both anchors on one point the size delta is the real width, and with the pivot at the
  // left x is the left edge: PlaceX(rect, 13, 87) covers 13 to 100.
  rect->SetAnchorMin({0, 0.5f});
  rect->SetAnchorMax({0, 0.5f});
  rect->SetPivot({0, 0.5f});
  return rect;
}

void PrivateLandPieces::PlaceX(engine::RectTransform* rect, float x, float width) {
  if (!rect) return;
  rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
  // Zero is a real width and collapses the piece; y and height stay as they were.
  if (width >= 0) rect->SetSizeDelta({width, rect->sizeDelta().y});
}


std::vector<engine::RecyclingListItem*> PrivateLandPieces::ShownItems(const UICommonLoopListView* list) {
  // A null list, or one that has no view yet, gives an empty vector, so ShownRows needs no check
  // of its own.
  const engine::RecyclingListView* view = list ? list->ListView() : nullptr;
  return view ? view->shownItems() : std::vector<engine::RecyclingListItem*>{};
}

}  // namespace UI::PrivateLand
