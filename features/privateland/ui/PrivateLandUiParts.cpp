/*
 * Builds the private land's widgets in code, with colours and font sizes fixed here, and offers
 * small helpers for clicks, visibility and shown rows. Fill is the base: buttons, bars, switches
 * and left-anchored pieces are each a filled rect with more components or children on it. Pieces
 * made by LeftPiece are moved afterwards with PlaceX, which relies on the anchors set there. The
 * functions are static and share no state.
 */
#include "features/privateland/ui/PrivateLandUiParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UICommonLoopListView.h"

namespace UI::PrivateLand {

engine::Image* PrivateLandUiParts::Fill(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                        engine::Vector2 centre) {
  auto* image = UiParts::Rect(parent, name, size, centre)->AddComponent<engine::Image>();
  // This is the default colour; Press and the on mark of Switch paint over it after calling Fill.
  image->SetColor(engine::Color(0.16f, 0.22f, 0.14f, 0.85f));
  return image;
}

engine::RichTextLabel* PrivateLandUiParts::Text(engine::Transform* parent, const std::string& name,
                                                engine::Vector2 size, engine::Vector2 centre) {
  auto* label = UiParts::Rect(parent, name, size, centre)->AddComponent<engine::RichTextLabel>();
  // The limit is strict: a height of 40 gives font size 22, a height of exactly 30 gives 18.
  label->SetFontSize(size.y > 30 ? 22.0f : 18.0f);
  return label;
}

engine::Button* PrivateLandUiParts::Press(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                          engine::Vector2 centre, engine::RichTextLabel** caption) {
  engine::Image* face = Fill(parent, name, size, centre);
  face->SetColor(engine::Color(0.32f, 0.45f, 0.22f, 1.0f));
  auto* button = face->sceneObject()->AddComponent<engine::Button>();
  // The label is a child of the face at its centre and of the same size, so it moves and hides
  // with the button, and its font size follows the button's height.
  engine::RichTextLabel* label = Text(face->sceneObject()->transform(), name + "Label", size, {0, 0});
  if (caption) *caption = label;
  return button;
}

engine::Slider* PrivateLandUiParts::Bar(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                        engine::Vector2 centre) {
  return Fill(parent, name, size, centre)->sceneObject()->AddComponent<engine::Slider>();
}

Core::UI::View::Element::ElementToggle* PrivateLandUiParts::Switch(engine::Transform* parent,
                                                                   const std::string& name, engine::Vector2 size,
                                                                   engine::Vector2 centre) {
  // The toggle sits on the box and switches between two child objects. The off mark is an empty
  // rect, so the bare box is what shows when it is off.
  engine::SceneObject* box = Fill(parent, name, size, centre)->sceneObject();
  auto* toggle = box->AddComponent<Core::UI::View::Element::ElementToggle>();
  engine::Image* on = Fill(box->transform(), "on", size * 0.6f, {0, 0});
  on->SetColor(engine::Color(0.95f, 0.78f, 0.27f, 1.0f));
  toggle->on = on->sceneObject();
  toggle->off = UiParts::Rect(box->transform(), "off", size * 0.6f, {0, 0});
  return toggle;
}

engine::RectTransform* PrivateLandUiParts::LeftPiece(engine::Transform* parent, const std::string& name,
                                                     engine::Vector2 size) {
  engine::RectTransform* rect = engine::RectTransform::Of(Fill(parent, name, size, {0, 0})->sceneObject());
  // Equal anchors make the size delta the actual width, and the left pivot makes x the left edge,
  // so a piece can grow to the right without moving.
  rect->SetAnchorMin({0, 0.5f});
  rect->SetAnchorMax({0, 0.5f});
  rect->SetPivot({0, 0.5f});
  return rect;
}

void PrivateLandUiParts::PlaceX(engine::RectTransform* rect, float x, float width) {
  if (!rect) return;
  rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
  // A width of 0 is applied and hides the piece's area; a negative one leaves the width alone, for
  // markers that merely move.
  if (width >= 0) rect->SetSizeDelta({width, rect->sizeDelta().y});
}

// Looks at the object's own flag, so an active object under an inactive parent still counts as
// visible; null counts as not visible.
bool PrivateLandUiParts::IsVisible(const engine::SceneObject* object) { return object && object->activeSelf(); }

// Each call adds one more handler and replaces none, so calling it twice for a button runs both on
// a click. A null button is ignored.
void PrivateLandUiParts::OnClick(engine::Button* button, std::string sound, std::function<void()> action) {
  if (!button) return;
  // The handler owns the sound path and the action, so the caller's values may go away after the
  // call. The sound starts before the action runs, and it plays even when the action is empty.
  button->onClick.Add([sound = std::move(sound), action = std::move(action)] {
    if (!sound.empty()) PlatformFace::PlayIfPresent(sound);
    if (action) action();
  });
}

std::vector<engine::RecyclingListItem*> PrivateLandUiParts::ShownItems(const UICommonLoopListView* list) {
  // Both a null list and a list without a view end in an empty vector.
  const engine::RecyclingListView* view = list ? list->ListView() : nullptr;
  return view ? view->shownItems() : std::vector<engine::RecyclingListItem*>{};
}

}  // namespace UI::PrivateLand
