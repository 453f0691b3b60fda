/*
 * Runs the popup notices as one queued entry of the event sequence, which starts a routine that
 * opens a view for a notice, waits until it closes and moves on. _IsPlaying guards the whole run:
 * Play sets it, a second Play returns at once, and Finish clears it and takes the entry out again.
 * The notice list is shared with the HUD and looked up anew after waits, and its IsClose marks
 * stop a later run from repeating a notice.
 */
#include "platform/notice/UIPopupNoticeManager.h"

#include "data/rows/GameContentsMapData.h"
#include "platform/notice/UIPopupNotice.h"
#include "services/HudFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/EventSquanceType.h"
#include "ui/framework/MirelEventSequanceManager.h"
#include "util/MirelUtil.h"

namespace {

constexpr int kSeq = EventSquanceType::SEQ_KEY_GAME_ENTERY_EVENT;
constexpr int kSub = EventSquanceType::SUB_KEY_GAME_ENTER_POPUP_NOTICE;

}  // namespace

bool UIPopupNoticeManager::HasContentRow() const {
  return GameContentsMapData::FindContentMapByKey(kPopupNoticeContentsKey) != nullptr;
}

void UIPopupNoticeManager::Start() { _IsOpenPopupNotice = CheckPlayablePopupNotice(); }

bool UIPopupNoticeManager::CheckPlayablePopupNotice() const {
  return HasContentRow() && TutorialsFace::Get().IsOpenContents(kPopupNoticeContentsKey);
}

// Answers true once, when content that was closed at Start has opened since; setting the flag here
// makes the next call answer false.
bool UIPopupNoticeManager::CheckPlayableFirstUpdateContents() {
  if (!CheckPlayablePopupNotice() || _IsOpenPopupNotice) return false;
  _IsOpenPopupNotice = true;
  return true;
}

void UIPopupNoticeManager::Play() {
  if (_IsPlaying) return;
  _IsPlaying = true;
  if (!HudFace::Get().PopupNoticeMessages()) {
    // Nothing to play: a later Play may play the notices once they are there.
    _IsPlaying = false;
    return;
  }
  MirelEventSequanceManager::Play(
      kSeq, kSub, 0.0f, [this](EventSquanceParam) { StartRoutine(PlayNotices()); }, nullptr, 0.0f);
}

void UIPopupNoticeManager::Finish() {
  _IsPlaying = false;
  MirelEventSequanceManager::Stop(kSeq, kSub);
}

// The notice list belongs to the HUD's notice data, which may reload it
// while a notice is on screen: the routine keeps only the id across frames
// and finds the notice again (by id, the list's order) after each wait.
PopupNoticeData* UIPopupNoticeManager::FindNotice(std::int64_t id) {
  std::vector<PopupNoticeData>* list = HudFace::Get().PopupNoticeMessages();
  if (!list) return nullptr;
  for (PopupNoticeData& notice : *list)
    if (notice.Id == id) return &notice;
  return nullptr;
}

void UIPopupNoticeManager::MarkClosed(std::int64_t id) {
  if (PopupNoticeData* notice = FindNotice(id)) notice->IsClose = true;
}

engine::Routine UIPopupNoticeManager::PlayNotices() {
  const std::vector<PopupNoticeData>* first = HudFace::Get().PopupNoticeMessages();
  if (!first || first->empty()) {
    Finish();
    co_return;
  }
  // Reads the list anew on each turn but keeps the position, so turn i = 1 takes the second entry
  // of whatever list is there then.
  for (std::size_t i = 0;; ++i) {
    std::vector<PopupNoticeData>* list = HudFace::Get().PopupNoticeMessages();
    if (!list || i >= list->size()) break;
    const PopupNoticeData& notice = (*list)[i];
    if (!notice.IsViewByTime(MirelUtil::UnixTimeNow()) || notice.IsClose) continue;
    const std::int64_t id = notice.Id;
    _PopupNotice = UIPopupNotice::OpenAndGet();
    if (!_PopupNotice) {
      MarkClosed(id);
      co_await engine::NextFrame();
      continue;
    }
    if (_PopupNotice->SetData(notice)) {
      co_await engine::NextFrame();
      // An emptied view reference also ends the wait.
      const std::function<bool()> stillWaiting = [this] { return _PopupNotice && _PopupNotice->IsShow(); };
      co_await engine::While(stillWaiting);
      MarkClosed(id);
      co_await engine::Seconds(kGapSeconds);
    } else {
      // The view was already opened before SetData refused a notice marked for today, so it has to
      // be hidden here.
      _PopupNotice->sceneObject()->SetActive(false);
      MarkClosed(id);
      co_await engine::NextFrame();
    }
  }
  Finish();
}
