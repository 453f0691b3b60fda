/*
 * Stands in for tutorials, content locks, AI mode and offline rewards by noting each request in
 * absent_ and returning a fixed or argument-based answer. Setters discard their data, so later
 * queries are not affected by them. Registered callbacks are dropped, and the handles returned for
 * them are 0. The content queries do not all answer alike: lookups by row or through
 * IsOpenContents say closed, while IsOpened and IsOpenContentsByName say open.
 */
#include "services/NullTutorials.h"

TutorialsFace& TutorialsFace::Null() {
  // One instance serves all callers and lasts until program exit; the base class can hand it out
  // without its own header knowing this type.
  static NullTutorials instance;
  return instance;
}

bool NullTutorials::IsOpenContents(int /*contentsType*/) {
  absent_.Note();
  // Differs from IsOpened, which takes the same kind of argument but returns true: for type 7 this
  // gives false and IsOpened(7) gives true. Replacing one call with the other changes behaviour.
  return false;
}

void NullTutorials::ChangeLockedContentsList(const google::protobuf::RepeatedField<int>& /*keys*/) { absent_.Note(); }

void NullTutorials::UpdateUnlcokedContentsList(
    const google::protobuf::RepeatedPtrField<KVNF::PCControlUnlockedContents>& /*list*/) {
  absent_.Note();
}

void NullTutorials::ClearContentMapChecker() { absent_.Note(); }

void NullTutorials::AddContentMapChangeOnce(std::function<void()> callback) {
  // The callback is a by-value parameter and is destroyed on return without being run, so work
  // placed in it does not happen and its captures are released.
  absent_.Note();
  (void)callback;  // no content map change ever comes
}

bool NullTutorials::HasAIModeManager() {
  absent_.Note();
  return false;
}

void NullTutorials::ClearAIMode() { absent_.Note(); }

void NullTutorials::SetAIModeState(const KVNF::PCAIMode& /*state*/) { absent_.Note(); }

void NullTutorials::SetCheckInputConditionClick(bool /*value*/) { absent_.Note(); }
void NullTutorials::SetCheckInputConditionDrag(bool /*value*/) { absent_.Note(); }

void NullTutorials::OfflineRewardSet(const KVNF::PCControlOfflineReward& /*reward*/) { absent_.Note(); }

void NullTutorials::OfflineRewardAddItems(const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& /*items*/) {
  absent_.Note();
}

void NullTutorials::OfflineRewardExecute() { absent_.Note(); }

Core::DataObserver::ISource* NullTutorials::SetTutorialSet(
    const google::protobuf::RepeatedPtrField<KVNF::TutorialDisplay>* /*list*/) {
  absent_.Note();
  // A null source, so a caller must check it before subscribing to it; the list pointer is not
  // dereferenced and may be null as well.
  return nullptr;
}

void NullTutorials::ChangeDarkPlay(std::string_view /*text*/) { absent_.Note(); }
void NullTutorials::StopTutorial(int /*tutorialKey*/) { absent_.Note(); }
void NullTutorials::StopTutorials(bool /*isAll*/) { absent_.Note(); }

// Without the AI-mode keeper the control actor runs no AI mode: the state
// is none, so the auto button reads off.
bool NullTutorials::IsAIModeState(int state) { return absent_.Note(), state == TutorialsFace::AI_NONE; }
void NullTutorials::SendAutoModeSetting(bool) { absent_.Note(); }
bool NullTutorials::IsPlayingNormal() { return absent_.Note(), false; }
int NullTutorials::ShowDirectUI(const DirectingData& /*data*/, engine::SceneObject* /*parent*/) {
  absent_.Note();
  // The handle is 0 on every call and so does not identify a particular display; HideDirectUI
  // ignores it.
  return 0;
}

void NullTutorials::HideDirectUI(int /*handle*/) { absent_.Note(); }

void NullTutorials::ReturnTutorialStart(int /*tutorialKey*/, int /*step*/) { absent_.Note(); }
bool NullTutorials::IsPlayingAll() { return absent_.Note(), false; }

int NullTutorials::GetContentsType(int /*contentsButtonType*/) { return absent_.Note(), 0; }

std::shared_ptr<GameContentsMapData> NullTutorials::FindFirstContentsMapData(int /*contentsType*/) {
  // The nullptr converts to an empty shared_ptr, which must be tested before its row is used.
  return absent_.Note(), nullptr;
}

std::shared_ptr<GameContentsMapData> NullTutorials::FindFirstContentMapDataByContentType(
    const std::string& /*contentsType*/) {
  return absent_.Note(), nullptr;
}

// Does not look at the row, so null is accepted and a non-null row also gives false.
bool NullTutorials::IsOpenContentsMapData(const GameContentsMapData* /*row*/) { return absent_.Note(), false; }

// Answers true without looking up the name, even though FindFirstContentMapDataByContentType finds
// no row for that same name.
bool NullTutorials::IsOpenContentsByName(const std::string& /*contentsType*/) { return absent_.Note(), true; }

std::string NullTutorials::GetOpeningConditionString(const GameContentsMapData* row) {
  absent_.Note();
  // A null row, such as the lookups above return, gives the fixed text; a non-null row gives an
  // empty string without being read.
  return row ? std::string() : std::string("contentsData is NULL");
}

bool NullTutorials::IsOpened(int /*contentsType*/) { return absent_.Note(), true; }

int NullTutorials::AddContentsMapConditionListener(std::function<void()> /*listener*/) {
  // Several listeners would all receive 0, so the handle cannot tell them apart;
  // RemoveContentsMapConditionListener ignores it anyway.
  return absent_.Note(), 0;  // no condition ever changes
}

void NullTutorials::RemoveContentsMapConditionListener(int /*handle*/) { absent_.Note(); }

int NullTutorials::AddTutorialEvent(std::function<void(int, int)> /*listener*/) {
  return absent_.Note(), 0;  // no tutorial ever plays
}

void NullTutorials::RemoveTutorialEvent(int /*handle*/) { absent_.Note(); }
