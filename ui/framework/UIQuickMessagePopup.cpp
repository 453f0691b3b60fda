/*
 * Fills, places and closes a message bubble opened at the pointer. BuildTemplate wires the
 * references that the other methods read, and Show then sets the text and callback, places the
 * bubble and starts its grow animation. Both the close button and an outside press found in Update
 * end in Hide, so sound, callback and closing run the same way for either.
 */
#include "ui/framework/UIQuickMessagePopup.h"

#include <array>

#include "engine/camera/Screen.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "services/PlatformFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

void UIQuickMessagePopup::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // The root stays inactive while its parts are added and wired, then gets back the state it came
  // with.
  root.SetActive(false);
  constexpr engine::Vector2 kBubble{420, 160};
  // SetOnScreenPosition measures this outer rectangle, not the inner bubble, so both need the same
  // size for the screen limits to fit.
  engine::RectTransform::Of(&root)->SetSizeDelta(kBubble);
  auto* view = root.AddComponent<UIQuickMessagePopup>();
  // The bubble is also the area whose outside closes it.
  engine::Image* bubble = UiParts::Panel(root.transform(), "Root", kBubble, {0, 0}, engine::Color(0.1f, 0.11f, 0.14f, 0.96f));
  view->_transformRoot = engine::RectTransform::Of(bubble);
  view->_sceneObjectTouchArea = bubble->sceneObject();
  engine::RichTextLabel* message = UiParts::RichLabel(bubble->transform(), "Message", {380, 130}, {0, -6}, 24);
  message->SetEnableWordWrapping(true);
  view->_richTextLabelMessage = UiParts::WithoutTouches(message);
  view->_buttonClose = UiParts::Button(bubble->transform(), "ButtonClose", {40, 40}, {190, 60}, engine::Color(1, 1, 1, 0.5f));
  root.SetActive(wasActive);
}

void UIQuickMessagePopup::Start() {
  // The handler holds a Ref and tests it, so a click that arrives after the popup is gone does
  // nothing.
  Core::UI::ExtensionButton::AddOnClick(_buttonClose.Get(), [self = engine::Ref<UIQuickMessagePopup>(this)] {
    if (self) self->Hide();
  });
}

void UIQuickMessagePopup::Show(const std::string& message, std::function<void()> onCloseEvent) {
  // A second Show before closing replaces the earlier callback without calling it.
  EventClose = std::move(onCloseEvent);
  if (engine::RichTextLabel* label = _richTextLabelMessage.Get()) label->SetText(message);
  const engine::Vector3 pointer = engine::Input::mousePosition();
  SetOnScreenPosition({pointer.x, pointer.y});
  if (engine::RectTransform* root = _transformRoot.Get()) {
    root->SetLocalScale({0.2f, 0.2f, 0.2f});
    engine::Tween::Scale(root, {1.0f, 1.0f, 1.0f}, 0.07f);
  }
}

void UIQuickMessagePopup::SetOnScreenPosition(engine::Vector2 targetPos) {
  transform()->SetPosition({targetPos.x, targetPos.y, transform()->position().z});
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (!rect) return;
  const std::array<engine::Vector3, 4> corners = rect->GetWorldCorners();
  const engine::Vector2 lowerLeft = engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[0]);
  const engine::Vector2 upperRight = engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[2]);
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  float dx = 0.0f;
  float dy = 0.0f;
  // Only an edge past the screen causes a shift. A left edge at -200 gives dx = 220 and lands on
  // 20, while one at 5 stays there. The right side adds to dx, so a bubble too wide for both sides
  // gets the sum of the two shifts.
  if (lowerLeft.x < 0.0f) dx = 20.0f - lowerLeft.x;
  if (upperRight.x > width) dx += width - upperRight.x - 20.0f;
  if (lowerLeft.y < 0.0f) dy = 20.0f - lowerLeft.y;
  if (upperRight.y > height) dy += height - upperRight.y - 20.0f;
  if (dx != 0.0f || dy != 0.0f) {
    const engine::Vector3 p = transform()->position();
    transform()->SetPosition({p.x + dx, p.y + dy, p.z});
  }
}

void UIQuickMessagePopup::Hide() {
  if (engine::RectTransform* root = _transformRoot.Get()) engine::Tween::Cancel(root);
  EngineEventExtensions::Play(UISoundType::ButtonClick);
  // The callback runs before Close, while the popup still counts as open.
  if (EventClose) EventClose();
  Close();
}

// False also covers a missing or inactive panel and one without a RectTransform, so it does not
// prove that the pointer is inside.
bool UIQuickMessagePopup::OnClickOutside(engine::SceneObject* panel) {
  if (!panel || !engine::Input::GetMouseButton(0) || !panel->activeInHierarchy()) return false;
  auto* rect = dynamic_cast<engine::RectTransform*>(panel->transform());
  if (!rect) return false;
  const engine::Vector3 p = engine::Input::mousePosition();
  return !engine::RectTransformUtility::RectangleContainsScreenPoint(rect, {p.x, p.y}, nullptr);
}

void UIQuickMessagePopup::Update() {
  if (!sceneObject()->activeInHierarchy() || TutorialsFace::Get().IsPlayingNormal()) return;
  if (OnClickOutside(_sceneObjectTouchArea.Get())) Hide();
}
