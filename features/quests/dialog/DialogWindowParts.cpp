/*
 * Builds the dialog box's widgets in code and turns presses on them into the callbacks its owner
 * plugs in. OnFirstRun wires the buttons and restores the saved auto-next choice. Show clears
 * texts and buttons before the window appears, so whatever should be seen has to be set after it.
 * The space key and the auto-next timer go through the same handlers as a real click, so the time
 * checks there hold for them too.
 */
#include "features/quests/dialog/DialogWindowParts.h"

#include <utility>

#include "data/strings/GameStringData.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/quests/dialog/MirelDialogAutoNext.h"
#include "features/quests/dialog/UIQuestPreviewRewardPanel.h"
#include "services/ClientCoreFace.h"
#include "services/PlatformFace.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiParts.h"

namespace {

void SetShown(engine::Component* part, bool value) {
  if (part) part->sceneObject()->SetActive(value);
}

// Looks at the whole hierarchy, so a button that is switched on inside a hidden window does not
// count as shown.
bool IsShown(const engine::Component* part) { return part && part->sceneObject()->activeInHierarchy(); }

}  // namespace

void DialogWindowParts::Build(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1920, 1080});
  _window = &root;
  engine::SceneObject* body = UiParts::Rect(root.transform(), "_dialogRoot", {1400, 300}, {0, -360});
  body->AddComponent<engine::Image>()->SetColor({0.08f, 0.1f, 0.16f, 0.88f});
  _dialogRoot = body;
  engine::Transform* t = body->transform();
  // Marks the place where the box rests. It hangs on the window and not on the box, so it stays
  // put while the box slides.
  _dialogShowPos = UiParts::Rect(root.transform(), "_dialogShowPos", {1, 1}, {0, -360});
  _nickNameText = UiParts::RichLabel(t, "_nickNameText", {600, 48}, {-360, 110}, 32);
  engine::SceneObject* scroll = UiParts::Rect(t, "_dialogScrollRect", {1200, 150}, {0, 0});
  auto* scrollRect = scroll->AddComponent<engine::ScrollRect>();
  scrollRect->SetVertical(true);
  _dialogScrollRect = scrollRect;
  _dialogText = UiParts::RichLabel(scroll->transform(), "_dialogText", {1200, 150}, {0, 0}, 28);
  _buttonNext = UiParts::Button(t, "_buttonNext", {160, 60}, {600, -110});
  _buttonSkip = UiParts::Button(t, "_buttonSkip", {160, 60}, {420, -110});
  _buttonImmediatelyShowText = UiParts::Button(t, "_buttonImmediatelyShowText", {1400, 300}, {0, 0});
  // Shares its place with the finish button below, so the two are meant to be shown one at a time.
  _questAcceptBtn = UiParts::Button(t, "_questAcceptBtn", {240, 70}, {560, -110});
  _questAcceptBtnTitleText =
      UiParts::RichLabel(_questAcceptBtn->transform(), "_questAcceptBtnTitleText", {240, 70}, {0, 0}, 28);
  _questFinishBtn = UiParts::Button(t, "_questFinishBtn", {240, 70}, {560, -110});
  _questFinishBtnTitleText =
      UiParts::RichLabel(_questFinishBtn->transform(), "_questFinishBtnTitleText", {240, 70}, {0, 0}, 28);
  _buttonStop = UiParts::Button(t, "_buttonStop", {60, 60}, {660, 110});
  _autoNextSetButton = UiParts::Button(t, "_autoNextSetButton", {200, 50}, {560, 110});
  _autoNextToggleTitleText =
      UiParts::RichLabel(_autoNextSetButton->transform(), "_autoNextToggleTitleText", {160, 50}, {20, 0}, 22);
  // Sits exactly where the off mark does; ShowAutoNextMark keeps just one of the two visible.
  _autoNextOn = UiParts::Rect(_autoNextSetButton->transform(), "_autoNextOn", {30, 30}, {-80, 0});
  _autoNextOn->AddComponent<engine::Image>();
  _autoNextOff = UiParts::Rect(_autoNextSetButton->transform(), "_autoNextOff", {30, 30}, {-80, 0});
  _autoNextOff->AddComponent<engine::Image>();
  _uiQuestRewardPanel = UIQuestPreviewRewardPanel::Build(root.transform(), {600, 160}, {0, -100});
  // Light text on the dark box; the buttons in the quest colours.
  for (engine::TextBase* label : {_nickNameText.Get(), _dialogText.Get()}) label->SetColor({1, 1, 1, 1});
  // Has to follow the loop above, which has just made this label white.
  _nickNameText->SetColor({1.0f, 0.85f, 0.4f, 1});
  const engine::Color button{0.2f, 0.45f, 0.8f, 1}, confirm{0.9f, 0.65f, 0.15f, 1};
  for (engine::Button* b : {_buttonNext.Get(), _buttonSkip.Get(), _autoNextSetButton.Get()})
    if (auto* image = b->sceneObject()->GetComponent<engine::Image>()) image->SetColor(button);
  for (engine::Button* b : {_questAcceptBtn.Get(), _questFinishBtn.Get()})
    if (auto* image = b->sceneObject()->GetComponent<engine::Image>()) image->SetColor(confirm);
  // The show-all area covers the box without hiding it.
  if (auto* image = _buttonImmediatelyShowText->sceneObject()->GetComponent<engine::Image>()) image->SetColor({1, 1, 1, 0});
}

float DialogWindowParts::Now() { return ClientCoreFace::Get().RealtimeSinceStartup(); }

void DialogWindowParts::OnCreate() { SetShown(_buttonStop.Get(), false); }

// Meant to run once: the listeners are added to the buttons, so a second run would make each press
// count twice. They capture this, so the parts have to live as long as the buttons can be pressed.
void DialogWindowParts::OnFirstRun() {
  if (engine::TextBase* accept = _questAcceptBtnTitleText.Get()) accept->SetText(GameStringData::Find2("Quest_questStart"));
  if (engine::TextBase* finish = _questFinishBtnTitleText.Get()) finish->SetText(GameStringData::Find2("Quest_questEnd"));
  auto listen = [](engine::Button* button, std::function<void()> fn) {
    if (button) button->onClick.Add(std::move(fn));
  };
  listen(_questAcceptBtn.Get(), [this] { OnClickAccept(); });
  listen(_questFinishBtn.Get(), [this] { OnClickFinish(); });
  listen(_buttonNext.Get(), [this] { OnClickBtnNext(); });
  listen(_buttonSkip.Get(), [this] { OnClickBtnSkip(); });
  listen(_buttonImmediatelyShowText.Get(), [this] { OnClickShowAll(); });
  listen(_autoNextSetButton.Get(), [this] { OnClickAutoNext(); });
  // Without a saved value the default of 0 leaves auto-next off.
  const bool on = engine::Prefs::Instance().GetInt(kAutoNextSaveKey, 0) == 1;
  ShowAutoNextMark(on);
  // The switch lives in a shared object and not in this window, so it is set here to agree with
  // the mark just shown.
  MirelDialogAutoNext::getDefault()->IsActive = on;
  SetInitPosDialogRoot();
}

// Parks the box to the left, one canvas width away, ready to slide in: on a canvas 1920 wide its
// local x becomes -1920. It goes to the show position first, so that its height is right before x
// is replaced. Without a contents canvas the box just stays at the show position.
void DialogWindowParts::SetInitPosDialogRoot() {
  engine::SceneObject* root = _dialogRoot.Get();
  if (!_isShowAnimation || !root) return;
  if (engine::SceneObject* showPos = _dialogShowPos.Get())
    root->transform()->SetPosition(showPos->transform()->position());
  engine::RectTransform* contents =
      UIManager::_ContentsCanvasObject.Get() ? engine::RectTransform::Of(UIManager::_ContentsCanvasObject.Get()) : nullptr;
  if (!contents) return;
  const engine::Vector3 local = root->transform()->localPosition();
  root->transform()->SetLocalPosition({-contents->rect().width, local.y, 0.0f});
}

void DialogWindowParts::ShowAutoNextMark(bool on) {
  if (engine::SceneObject* mark = _autoNextOn.Get()) mark->SetActive(on);
  if (engine::SceneObject* mark = _autoNextOff.Get()) mark->SetActive(!on);
}

// The box is parked before the window goes off, so the next Show finds it outside and slides it
// in.
void DialogWindowParts::Hide() {
  SetInitPosDialogRoot();
  if (engine::SceneObject* window = _window.Get()) window->SetActive(false);
}

void DialogWindowParts::Show() {
  Reset();
  if (engine::SceneObject* window = _window.Get()) window->SetActive(true);
  engine::SceneObject* root = _dialogRoot.Get();
  // A box already at x 0 does not slide, so calling Show on an open window clears its contents
  // without moving it.
  if (_isShowAnimation && root && root->transform()->localPosition().x != 0.0f) PlayShowAnimation(0.15f, nullptr);
}

bool DialogWindowParts::IsShow() const {
  const engine::SceneObject* window = _window.Get();
  // Asks for the window's own switch, which can be on while a parent is hidden.
  return window && window->activeSelf();
}

void DialogWindowParts::Reset() {
  SetShown(_buttonSkip.Get(), false);
  SetShown(_questAcceptBtn.Get(), false);
  SetShown(_questFinishBtn.Get(), false);
  SetShown(_buttonNext.Get(), false);
  SetShown(_buttonImmediatelyShowText.Get(), false);
  // Hiding a button does not undo SetInteractableQuestFinishBtn, so a lock left from the last
  // dialog is lifted here.
  if (engine::Button* accept = _questAcceptBtn.Get()) accept->SetInteractable(true);
  if (engine::Button* finish = _questFinishBtn.Get()) finish->SetInteractable(true);
  if (UIQuestPreviewRewardPanel* reward = _uiQuestRewardPanel.Get()) reward->Hide();
  if (engine::TextBase* text = _dialogText.Get()) text->SetText("");
  if (engine::TextBase* name = _nickNameText.Get()) name->SetText("");
}

// The wish is remembered, because SetDialogText and PlayShowAnimation would otherwise switch the
// box on again.
void DialogWindowParts::SetHideDialogText(bool value) {
  _isHideDialogText = value;
  if (engine::SceneObject* root = _dialogRoot.Get()) root->SetActive(!value);
}

void DialogWindowParts::SetInteractableQuestFinishBtn(bool value) {
  if (engine::Button* finish = _questFinishBtn.Get()) finish->SetInteractable(value);
}

// Slides the box to local x 0. Without a box nothing plays and onComplete is not called.
void DialogWindowParts::PlayShowAnimation(float duration, std::function<void()> onComplete) {
  engine::SceneObject* root = _dialogRoot.Get();
  if (!root) return;
  if (!_isHideDialogText) root->SetActive(true);
  // Ends a slide still running on the box, so that two do not pull at its x at the same time.
  engine::TweenEngine::Get().CancelTarget(root->transform(), false);
  _slide = engine::Tween::MoveLocalX(root->transform(), 0.0f, duration);
  _slide.SetOnComplete(std::move(onComplete));
}

// An empty name hides the label and leaves its old text in place, unseen.
void DialogWindowParts::SetNickName(const std::string& name) {
  engine::TextBase* label = _nickNameText.Get();
  if (!label) return;
  label->sceneObject()->SetActive(!name.empty());
  if (!name.empty()) label->SetText(name);
}

void DialogWindowParts::ShowQuestAcceptBtn(bool value) { SetShown(_questAcceptBtn.Get(), value); }
void DialogWindowParts::ShowQuestFinishBtn(bool value) { SetShown(_questFinishBtn.Get(), value); }
void DialogWindowParts::ShowButtonImmediatelyText(bool value) { SetShown(_buttonImmediatelyShowText.Get(), value); }

void DialogWindowParts::ShowButtonSkip(bool value) {
  // The waiting time counts from the moment the button appears, so a press meant for the previous
  // line does not skip at once.
  if (value) _skipStartupTime = Now();
  SetShown(_buttonSkip.Get(), value);
}

// Tells the auto-next timer about hiding as well as showing. Code that hides the next button after
// a press should come through here, as OnClickBtnNext does, and not use SetShown alone.
void DialogWindowParts::ShowButtonNext(bool value) {
  if (value) _nextStartupTime = Now();
  // The timer outlives a window destroyed while it is armed: the press
  // reaches these parts only while their window exists.
  MirelDialogAutoNext::getDefault()->DoCheckStart(value, [this, window = _window] {
    if (window) OnClickBtnNext();
  });
  SetShown(_buttonNext.Get(), value);
}

void DialogWindowParts::SetDialogText(const std::string& str, bool verticalNormalizedPosZero) {
  engine::SceneObject* root = _dialogRoot.Get();
  // New text brings back a box that was switched off, unless the text is meant to stay hidden.
  if (root && !_isHideDialogText && !root->activeSelf()) root->SetActive(true);
  if (engine::TextBase* text = _dialogText.Get()) text->SetText(str);
  if (verticalNormalizedPosZero) SetVerticalNormalizedPosition(0.0f);
}

void DialogWindowParts::SetVerticalNormalizedPosition(float value) {
  if (engine::ScrollRect* scroll = _dialogScrollRect.Get()) scroll->SetVerticalNormalizedPosition(value);
}

// The next button has priority over the show-all area, and with neither shown the key does
// nothing. It goes through onClick, so other listeners on the button hear it too.
void DialogWindowParts::DoClickSpaceKey() {
  if (IsShown(_buttonNext.Get())) {
    _buttonNext->onClick.Invoke();
  } else if (IsShown(_buttonImmediatelyShowText.Get())) {
    _buttonImmediatelyShowText->onClick.Invoke();
  }
}

void DialogWindowParts::SetAutoNextToggle(bool isShow) {
  SetShown(_autoNextSetButton.Get(), isShow);
  if (engine::TextBase* caption = _autoNextToggleTitleText.Get())
    caption->SetText(GameStringData::Find2("questUI_autopage"));
}

// A press sooner than kBtnSkipTime after the button appeared, or after the last accepted press, is
// dropped. The button is hidden before the callback runs, so the callback can show it again for
// the next line; the other way round, that would be undone.
void DialogWindowParts::OnClickBtnNext() {
  if (Now() - _nextStartupTime < kBtnSkipTime) return;
  _nextStartupTime = Now();
  ShowButtonNext(false);
  if (_onNextEvent) _onNextEvent();
}

// Works like the next button but with its own time stamp, so a press on one does not hold up the
// other.
void DialogWindowParts::OnClickBtnSkip() {
  if (Now() - _skipStartupTime < kBtnSkipTime) return;
  _skipStartupTime = Now();
  SetShown(_buttonSkip.Get(), false);
  if (_onSkipEvent) _onSkipEvent();
}

// Hidden before the callback, so a second quick press finds no button and the quest is not
// accepted twice. The callback may show it again if needed.
void DialogWindowParts::OnClickAccept() {
  SetShown(_questAcceptBtn.Get(), false);
  PlatformFace::Get().Play2dShot(kConfirmSound);
  if (_onQuestAcceptEvent) _onQuestAcceptEvent();
}

void DialogWindowParts::OnClickFinish() {
  SetShown(_questFinishBtn.Get(), false);
  PlatformFace::Get().Play2dShot(kConfirmSound);
  if (_onQuestFinishEvent) _onQuestFinishEvent();
}

// Takes no time check, so the full text can be asked for as soon as the area shows.
void DialogWindowParts::OnClickShowAll() {
  SetShown(_buttonImmediatelyShowText.Get(), false);
  if (_onImmediatelyShowTextEvent) _onImmediatelyShowTextEvent();
}

void DialogWindowParts::OnClickAutoNext() {
  MirelDialogAutoNext* autoNext = MirelDialogAutoNext::getDefault();
  autoNext->IsActive = !autoNext->IsActive;
  // Saved as 1 or 0, the form OnFirstRun compares with when it restores the choice.
  engine::Prefs::Instance().SetInt(kAutoNextSaveKey, autoNext->IsActive ? 1 : 0);
  ShowAutoNextMark(autoNext->IsActive);
}

const std::string& DialogWindowParts::Text() const {
  // The method returns a reference, so the empty string has to outlive the call when the label is
  // gone.
  static const std::string empty;
  const engine::TextBase* text = _dialogText.Get();
  return text ? text->text() : empty;
}
