/*
 * Plays a list of scene rows one page at a time. SetAndStart stores the rows and the end callback,
 * arms the optional hide timer and starts page 0; Update then types the page out, waits and calls
 * NextPage, which the next button calls too. _pageRunning tells whether Update has work, and
 * _pageComplete whether NextPage turns the page or first fills it in. Skip, the hide timer and,
 * without a show time, the turn past the last page end in Close, which runs the callbacks.
 * OnDisable resets the playback state.
 */
#include "features/quests/dialog/UIDialogBoxSmall.h"

#include <algorithm>
#include <utility>

#include "data/rows/GameActorData.h"
#include "data/strings/GameStringData.h"
#include "data/strings/NPCSceneData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/quests/dialog/DialogRichText.h"
#include "features/quests/text/QuestTextFormatter.h"
#include "services/PlatformFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"
#include "features/quests/dialog/MirelDialogManager.h"

UIDialogBoxSmall* UIDialogBoxSmall::Build(engine::SceneObject& root) {
  engine::Transform* t = root.transform();
  auto* box = root.AddComponent<UIDialogBoxSmall>();
  box->_imageProfilePhoto =
      UiParts::Image(t, "_imageProfilePhoto", {120, 120}, {-300, 0});
  box->_textNickName = UiParts::RichLabel(t, "_textNickName", {400, 40}, {0, 60}, 26);
  // The parts must not overlap. Measured from their centres, the text area reaches down to -10 -
  // 45 = -55 and the next button up to -78 + 22 = -56, so a taller text area or button needs new
  // positions.
  engine::SceneObject* scroll = UiParts::Rect(t, "_scrollRectDialogue", {520, 90}, {40, -10});
  auto* scrollRect = scroll->AddComponent<engine::ScrollRect>();
  scrollRect->SetVertical(true);
  box->_scrollRectDialogue = scrollRect;
  box->_textDialogue = UiParts::RichLabel(scroll->transform(), "_textDialogue", {520, 90}, {0, 0}, 22);
  box->_buttonSkip = UiParts::Button(t, "_buttonSkip", {120, 44}, {260, 60});
  box->_textSkip = UiParts::RichLabel(box->_buttonSkip->transform(), "_textSkip", {120, 44}, {0, 0}, 20);
  // Next in the bottom corner, clear of the text it turns.
  box->_buttonNext = UiParts::Button(t, "_buttonNext", {120, 44}, {260, -78});
  return box;
}

void UIDialogBoxSmall::Awake() {
  // Each box has its own hash, so stopping its timer leaves those of other boxes alone.
  _hideTimerHash = MirelUtil::GetGuidHashString();
  _pageViewDuration = 3.0f;
  if (engine::RichTextLabel* skip = _textSkip.Get()) skip->SetText(GameStringData::Find2("questUI_dialogueSkip"));
  // The listeners hold a Ref instead of this, so a click that arrives after the box is gone does
  // nothing.
  engine::Ref<UIDialogBoxSmall> self(this);
  EngineEventExtensions::AddListener(
      _buttonNext.Get(),
      [self] {
        if (UIDialogBoxSmall* box = self.Get()) box->NextPage();
      },
      UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(
      _buttonSkip.Get(),
      [self] {
        if (UIDialogBoxSmall* box = self.Get()) box->Skip();
      },
      UISoundType::ButtonClick);
}

UIDialogBoxSmall* UIDialogBoxSmall::SetAndStart(Pages dialogue, std::function<void()> on_end_dialogue) {
  return SetAndStart(std::move(dialogue), true, std::move(on_end_dialogue), 0.0f);
}

UIDialogBoxSmall* UIDialogBoxSmall::SetAndStart(Pages dialogue, bool skip_button_active, bool button_next_active,
                                                float hideTime, std::function<void()> on_end_dialogue) {
  // Only this overload touches the next button; through the others it keeps its last state.
  if (engine::Button* next = _buttonNext.Get()) next->sceneObject()->SetActive(button_next_active);
  return SetAndStart(std::move(dialogue), skip_button_active, std::move(on_end_dialogue), hideTime);
}

UIDialogBoxSmall* UIDialogBoxSmall::SetAndStart(Pages dialogue, bool skip_button_active,
                                                std::function<void()> on_end_dialogue, float hideTime) {
  _dialogue = std::move(dialogue);
  _onEnd = std::move(on_end_dialogue);
  if (engine::Button* skip = _buttonSkip.Get()) skip->sceneObject()->SetActive(skip_button_active);
  _hideTime = hideTime;
  // A timer left from an earlier run would close the new dialogue too soon.
  MirelTimerEvent::Stop(_hideTimerHash, false);
  // Having no rows still counts as a finished dialogue: Close runs the callbacks, so a caller
  // waiting for the end gets it.
  if (_dialogue.empty()) {
    Close();
    return this;
  }
  sceneObject()->SetActive(true);
  if (_hideTime > 0.0f) {
    engine::Ref<UIDialogBoxSmall> self(this);
    MirelTimerEvent::Play(this, _hideTimerHash, 0.0f, _hideTime, nullptr,
                          MirelTimerEvent::FinishEvent(MirelTimerEvent::FinishEvent::Function([self] {
                            if (UIDialogBoxSmall* box = self.Get()) box->Close();
                          })));
  }
  _currentPage = 0;
  StartPage();
  return this;
}

int UIDialogBoxSmall::GetTalkActorKey(const NPCSceneData& row, int talk_actor) {
  switch (talk_actor) {
    case 1: return row.NPC_key01;
    case 2: return row.NPC_key02;
    case 3: return row.NPC_key03;
  }
  return -1;  // the player, or no key column for the value
}

std::string UIDialogBoxSmall::GetText(const NPCSceneData& dialogue_page) const {
  const std::string text = GameStringData::FindNoCache(dialogue_page.stringidx, LanguageType::MAX);
  return QuestTextFormatter::GetFormattedQuestParameters(dialogue_page.Quest_id.str(), text, nullptr);
}

void UIDialogBoxSmall::StartPage() {
  if (_currentPage < 0 || _currentPage >= maxPage() || !_dialogue[static_cast<std::size_t>(_currentPage)]) return;
  const NPCSceneData& row = *_dialogue[static_cast<std::size_t>(_currentPage)];
  const int key = GetTalkActorKey(row, row.talk_Actor);
  // A player's line has key -1 and skips this block, so the portrait and name of the page before
  // stay.
  if (key > 0) {
    MirelDialogManager* dialog = MirelDialogManager::GetDefault();
    if (engine::Image* photo = _imageProfilePhoto.Get(); photo && dialog && dialog->hooks.portraitOf)
      photo->SetSprite(dialog->hooks.portraitOf(key));
    const auto actor = GameActorData::Find(key);
    if (engine::RichTextLabel* name = _textNickName.Get())
      name->SetText(actor ? actor->Name() : std::string());
  }
  PlatformFace::Get().Play2dShot(kPageSound);
  // Empties the label. With 0 it doesn't read _pageText, which still holds the previous page at
  // this point.
  ShowPageText(0);
  _pageText = GetText(row);
  _pageTextCurrentIndex = 0;
  // Counted in shown characters, the same unit that ShowPageText hands to Cut.
  _pageTextLength = DialogRichText::VisibleLength(_pageText);
  _pageRunning = true;
  _pageComplete = false;
  _pageClock = 0.0f;
}

void UIDialogBoxSmall::ShowPageText(int shown) {
  engine::RichTextLabel* text = _textDialogue.Get();
  if (!text) return;
  text->SetText(shown <= 0 ? std::string() : DialogRichText::Cut(_pageText, shown));
  if (engine::ScrollRect* scroll = _scrollRectDialogue.Get()) scroll->SetVerticalNormalizedPosition(0.0f);
}

void UIDialogBoxSmall::Update() {
  if (!_pageRunning) return;
  const float dt = engine::Time::deltaTime();
  if (!_pageComplete) {
    // One more shown character, then a wait of 0.01 s that lasts at least a
    // frame: never more than one character a frame.
    _pageClock += dt;
    // The first character doesn't wait. After it, frames of 0.004 s add up to 0.012 on the third
    // one, which shows the next character; the 0.002 left over is dropped by the reset.
    if (_pageTextCurrentIndex > 0 && _pageClock < kCharSeconds) return;
    _pageClock = 0.0f;
    // For an empty text this is min(0, 1) = 0, so the page completes on its first update and still
    // gets its view time.
    _pageTextCurrentIndex = std::min(_pageTextLength, _pageTextCurrentIndex + 1);
    ShowPageText(_pageTextCurrentIndex);
    if (_pageTextCurrentIndex >= _pageTextLength) {
      if (engine::RichTextLabel* text = _textDialogue.Get()) text->SetText(_pageText);
      _pageComplete = true;
      // The same clock now times the view duration, so it starts again from zero.
      _pageClock = 0.0f;
    }
    return;
  }
  _pageClock += dt;
  if (_pageClock < _pageViewDuration) return;
  _pageRunning = false;
  NextPage();
}

void UIDialogBoxSmall::NextPage() {
  if (!sceneObject()->activeInHierarchy()) return;
  if (!_pageComplete) {
    // The whole page at once; the next press turns it.
    _pageRunning = false;
    // With _pageRunning off, Update no longer counts, so a page filled in by a press waits for
    // another press.
    _pageComplete = true;
    if (engine::RichTextLabel* text = _textDialogue.Get()) text->SetText(_pageText);
    return;
  }
  _pageRunning = false;
  // With two pages, turning page 1 makes this 2, which equals maxPage(): the box closes, or with a
  // show time the index goes back to 1 and the hide timer closes it later.
  ++_currentPage;
  if (_currentPage < maxPage()) {
    StartPage();
  } else if (_hideTime <= 0.0f) {
    Close();
  } else {
    _currentPage = maxPage() - 1;  // the last page stays until the show time ends
  }
}

void UIDialogBoxSmall::Skip() {
  if (sceneObject()->activeInHierarchy()) Close();
}

void UIDialogBoxSmall::Close() {
  // Hiding comes first because it runs OnDisable, which clears the pages and the timer; after the
  // callbacks it would wipe a dialogue that one of them had started.
  sceneObject()->SetActive(false);
  // Called through a copy, since the callback may call SetAndStart and replace _onEnd while it
  // runs.
  std::function<void()> onEnd = _onEnd;
  if (onEnd) onEnd();
  _onEndDialogue.Invoke();
}

// Hides the box without ending the dialogue: the callback is dropped and _onEndDialogue isn't
// raised.
void UIDialogBoxSmall::Clear() {
  sceneObject()->SetActive(false);
  _onEnd = nullptr;
}

void UIDialogBoxSmall::OnDisable() {
  // _onEnd must not be reset here, because Close reads it after hiding the box.
  _pageRunning = false;
  _dialogue.clear();
  _hideTime = 0.0f;
  MirelTimerEvent::Stop(_hideTimerHash, false);
}

const std::string& UIDialogBoxSmall::Text() const {
  // The result is a reference, so the fallback for a missing label has to outlive the call.
  static const std::string empty;
  const engine::RichTextLabel* text = _textDialogue.Get();
  return text ? text->text() : empty;
}
