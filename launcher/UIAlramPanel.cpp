/*
 * Drives the launcher's modal box. Awake finds the labels and connects the buttons, a ShowAlram
 * call resets the press flags, stores the callbacks and activates the object, and a click handler
 * records the press before running its callback. Update counts the time line down while it is
 * visible. Labels and buttons are reached through references that are tested before use, so a
 * layout lacking one of them simply goes without it.
 */
#include "launcher/UIAlramPanel.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "launcher/LauncherStringTable.h"
#include "util/MirelUtil.h"

namespace {

// Walks down one child name at a time. The test at the top of the loop covers both a null start
// and a name not found in the step before; the final return covers the last name.
engine::Text* LabelAt(engine::Transform* from, std::initializer_list<const char*> path) {
  for (const char* name : path) {
    if (from == nullptr) return nullptr;
    from = from->Find(name);
  }
  return from ? from->sceneObject()->GetComponent<engine::Text>() : nullptr;
}

engine::Text* ButtonLabel(const engine::Ref<engine::Button>& button, const char* name) {
  engine::Button* b = button.Get();
  return b ? LabelAt(b->sceneObject()->transform(), {name}) : nullptr;
}

void ShowObject(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.Get()) b->sceneObject()->SetActive(shown);
}

}  // namespace

// Until this has run the label references are empty and SetLabel does nothing, so texts set
// earlier are lost.
void UIAlramPanel::Awake() {
  if (engine::SceneObject* frame = WindowFrame.Get()) {
    engine::Transform* t = frame->transform();
    TitleText = engine::Ref<engine::Text>(LabelAt(t, {"Title", "TitleText"}));
    Message = engine::Ref<engine::Text>(LabelAt(t, {"Message"}));
    TimeText = engine::Ref<engine::Text>(LabelAt(t, {"Time"}));
  }
  // These labels are looked up beneath their buttons rather than under `WindowFrame`, so they are
  // found even when no frame is set.
  LeftButtonText = engine::Ref<engine::Text>(ButtonLabel(LeftButton, "LeftButtonText"));
  RightButtonText = engine::Ref<engine::Text>(ButtonLabel(RightButton, "RightButtonText"));
  CenterButtonText = engine::Ref<engine::Text>(ButtonLabel(CenterButton, "CenterButtonText"));
  if (engine::Button* b = LeftButton.Get()) b->onClick.Add(this, &UIAlramPanel::OnClickedLeft);
  if (engine::Button* b = RightButton.Get()) b->onClick.Add(this, &UIAlramPanel::OnClickedRight);
  if (engine::Button* b = CenterButton.Get()) b->onClick.Add(this, &UIAlramPanel::OnClickedCenter);
  SetLabel(LeftButtonText, {});
  SetLabel(RightButtonText, {});
  SetLabel(CenterButtonText, {});
  sceneObject()->SetActive(false);
}

// After this the text getters return empty strings and SetLabel has no effect.
void UIAlramPanel::OnDestroy() {
  WindowFrame = {};
  TitleText = Message = TimeText = LeftButtonText = RightButtonText = CenterButtonText = {};
  LeftButton = RightButton = CenterButton = {};
}

void UIAlramPanel::SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
  if (engine::Text* t = label.Get()) t->SetText(std::move(text));
}

std::string UIAlramPanel::LabelOf(const engine::Ref<engine::Text>& label) {
  engine::Text* t = label.Get();
  return t ? t->text() : std::string();
}

// The texts are set before the object is activated, so the box does not appear with those of its
// previous use.
void UIAlramPanel::Show(std::string title, std::string message) {
  SetLabel(TitleText, std::move(title));
  SetLabel(Message, std::move(message));
  sceneObject()->SetActive(true);
}

void UIAlramPanel::ShowAlramOneButton(std::string title, std::string message, std::string buttonText,
                                      OnClickedButton onClickedButton) {
  // The flags are cleared on opening and not in Hide, so a caller can still read which button was
  // pressed after the box has closed.
  isClickedLeftButton = isClickedRightButton = isClickedCeneterButton = false;
  if (engine::Text* t = TimeText.Get()) t->sceneObject()->SetActive(false);
  ShowObject(LeftButton, false);
  ShowObject(RightButton, false);
  ShowObject(CenterButton, true);
  SetLabel(CenterButtonText, std::move(buttonText));
  _OnClickedCenterButton = std::move(onClickedButton);
  Show(std::move(title), std::move(message));
}

void UIAlramPanel::ShowAlramTwoButton(std::string title, std::string message, std::string leftButtonText,
                                      std::string rightButtonText, OnClickedButton onClickedLeftButton,
                                      OnClickedButton onClickedRightButton) {
  isClickedLeftButton = isClickedRightButton = isClickedCeneterButton = false;
  // Hides the countdown line by default; the overload that takes a time turns it on again
  // afterwards.
  if (engine::Text* t = TimeText.Get()) t->sceneObject()->SetActive(false);
  ShowObject(CenterButton, false);
  ShowObject(LeftButton, true);
  ShowObject(RightButton, true);
  SetLabel(LeftButtonText, std::move(leftButtonText));
  SetLabel(RightButtonText, std::move(rightButtonText));
  _OnClickedLeftButton = std::move(onClickedLeftButton);
  _OnClickedRightButton = std::move(onClickedRightButton);
  Show(std::move(title), std::move(message));
}

// Opens the plain two-button box first and then decides about the time line. The order matters,
// because the plain form always hides that line.
void UIAlramPanel::ShowAlramTwoButton(std::string title, std::string message, std::string time,
                                      std::string leftButtonText, std::string rightButtonText,
                                      OnClickedButton onClickedLeftButton, OnClickedButton onClickedRightButton) {
  ShowAlramTwoButton(std::move(title), std::move(message), std::move(leftButtonText), std::move(rightButtonText),
                     std::move(onClickedLeftButton), std::move(onClickedRightButton));
  engine::Text* line = TimeText.Get();
  if (line == nullptr) return;
  // An empty time or "0" means no countdown: the line stays hidden and `LeftTimeSpan` keeps its
  // old value, which Update ignores while the line is inactive.
  const bool shown = !time.empty() && time != "0";
  line->sceneObject()->SetActive(shown);
  if (shown) LeftTimeSpan = MirelUtil::ParseDateTimeToTimeSpan(time);
}

// Drops the callbacks, and with them whatever they captured, but leaves the press flags and texts
// readable.
void UIAlramPanel::Hide() {
  _OnClickedLeftButton = nullptr;
  _OnClickedRightButton = nullptr;
  _OnClickedCenterButton = nullptr;
  sceneObject()->SetActive(false);
}

// Left and right share one press: whichever comes first blocks both until the box is opened again,
// so a double click cannot run a callback twice.
void UIAlramPanel::OnClickedLeft() {
  if (isClickedLeftButton || isClickedRightButton) return;
  isClickedLeftButton = true;
  // Runs a copy, because the callback may call Hide, which would otherwise destroy the stored
  // function while it is executing.
  if (OnClickedButton cb = _OnClickedLeftButton) cb();
}

// PilotDownloadStep::Leave calls this directly, so the pilot's press follows the same one-press
// rule as a click.
void UIAlramPanel::OnClickedRight() {
  if (isClickedLeftButton || isClickedRightButton) return;
  isClickedRightButton = true;
  if (OnClickedButton cb = _OnClickedRightButton) cb();
}

// Checks only its own flag, since the centre button is shown without the other two.
void UIAlramPanel::OnClickedCenter() {
  if (isClickedCeneterButton) return;
  isClickedCeneterButton = true;
  if (OnClickedButton cb = _OnClickedCenterButton) cb();
}

void UIAlramPanel::Update() {
  engine::Text* line = TimeText.Get();
  // Time passes only while the line is really visible; a hidden box or parent pauses the
  // countdown.
  if (line == nullptr || !line->sceneObject()->activeInHierarchy()) return;
  UpdateRate += engine::Time::deltaTime();
  // Frame times add up to a full second before the line changes. With frames of 0.4 s the sum goes
  // 0.4, 0.8, 1.2 and the third frame takes one second off.
  if (UpdateRate < 1.0f) return;
  LeftTimeSpan = LeftTimeSpan - TimeSpan::FromSeconds(1);
  UpdateRate = 0.0f;
  // Once the span runs below zero its parts turn negative, and these are shown as 0. A remainder
  // of 1 hour, 2 minutes and 3 seconds reads "01:02:03", and one of -1 second reads "00:00:00".
  const auto part = [](int v) { return v < 1 ? 0 : v; };
  line->SetText(fmt::format("{0}: {1:02}:{2:02}:{3:02}", LauncherStringTable::GetString("msg_lefttime"),
                            part(LeftTimeSpan.Hours()), part(LeftTimeSpan.Minutes()), part(LeftTimeSpan.Seconds())));
}

std::string UIAlramPanel::title() const { return LabelOf(TitleText); }
std::string UIAlramPanel::message() const { return LabelOf(Message); }
std::string UIAlramPanel::timeText() const { return LabelOf(TimeText); }
// Reads the line's own active flag, so the answer stays the same after the whole box is hidden,
// unlike the visibility test in Update.
bool UIAlramPanel::timeShown() const {
  engine::Text* t = TimeText.Get();
  return t && t->sceneObject()->activeSelf();
}
std::string UIAlramPanel::leftText() const { return LabelOf(LeftButtonText); }
std::string UIAlramPanel::rightText() const { return LabelOf(RightButtonText); }
std::string UIAlramPanel::centerText() const { return LabelOf(CenterButtonText); }
// The left button stands for the form, as the two-button form activates it and the one-button form
// deactivates it. Hide leaves it alone, so the answer outlasts the box.
bool UIAlramPanel::isTwoButton() const {
  engine::Button* b = LeftButton.Get();
  return b && b->sceneObject()->activeSelf();
}
