/*
 * Lets code drive message boxes, indicators, views and screen settings when there is no UI to show
 * them. UIFrameworkFace::Null returns the shared instance, and the overrides note the call in
 * absent_ and return at once. Show and start requests change no state, so the matching queries
 * stay false and the hide or stop calls have nothing to undo. Callbacks handed over for later are
 * discarded.
 */
#include "services/NullUIFramework.h"

UIFrameworkFace& UIFrameworkFace::Null() {
  // Created when first asked for, so startup cost and construction order do not depend on other
  // static objects.
  static NullUIFramework instance;
  return instance;
}

// The box is taken by value and destroyed on return; any answer a caller expects from the user
// will not come from here.
void NullUIFramework::Show(MessageBox) { absent_.Note(); }
// False for every guid, including one just passed to Show, so a loop waiting for a box to close
// ends at once.
bool NullUIFramework::IsPopup(std::string_view) { return absent_.Note(), false; }
void NullUIFramework::Hide(std::string_view) { absent_.Note(); }
void NullUIFramework::Reset() { absent_.Note(); }
void NullUIFramework::StartIndicator(bool, bool, bool, float) { absent_.Note(); }
void NullUIFramework::StopIndicator() { absent_.Note(); }
void NullUIFramework::PlayNetworkProgress() { absent_.Note(); }
void NullUIFramework::StopNetworkProgress() { absent_.Note(); }
// PlayNetworkProgress does not turn this true; code must not use it to confirm that the progress
// display has started.
bool NullUIFramework::IsNetworkProgressOpen() { return absent_.Note(), false; }

void NullUIFramework::PlayGameEnterEvent(int /*subKey*/, float /*seconds*/, std::function<void()> /*onStart*/) {
  // Returns without waiting for the seconds given and without calling onStart, so steps that must
  // run regardless cannot live only in that callback.
  absent_.Note();
}

void NullUIFramework::RefreshLayeredContents() { absent_.Note(); }
void NullUIFramework::SetProloguePlaying(bool) { absent_.Note(); }
void NullUIFramework::CloseBattlePowerPopups() { absent_.Note(); }
void NullUIFramework::ShowUserBattlePower(const KVNF::PCControlBattlePower&) { absent_.Note(); }
void NullUIFramework::ShowServantBattlePower(const KVNF::PCControlSmBattlePower&) { absent_.Note(); }
void NullUIFramework::StopGameEnterEvent(int /*subKey*/) { absent_.Note(); }
void NullUIFramework::HideAll() { absent_.Note(); }
void NullUIFramework::OpenTextPopupWindow(const std::string& /*textKey*/) { absent_.Note(); }
void NullUIFramework::OpenSectionPopup(const std::string& /*text*/, std::function<void()> /*onConfirm*/) {
  // Neither confirms nor cancels: onConfirm is released uncalled, which keeps an action guarded by
  // the popup from running.
  absent_.Note();
}
void NullUIFramework::SetPopupWindowsVisible(bool /*visible*/) { absent_.Note(); }
void NullUIFramework::SetChangedScrrenSize(int /*width*/, int /*height*/) { absent_.Note(); }
int NullUIFramework::SafeAreaInsetLeft() {
  absent_.Note();
  // A zero inset leaves a layout that adds it unchanged: a left margin of 20 stays 20.
  return 0;
}
bool NullUIFramework::SetFallbackPriorityByName(const std::string& /*fontAssetName*/,
                                                const std::string& /*languageCode*/) {
  return absent_.Note(), false;
}
// Stays false after InitUIManager as well, since that call creates nothing.
bool NullUIFramework::HasUIManager() { return absent_.Note(), false; }
void NullUIFramework::InitUIManager(int /*gameMode*/) { absent_.Note(); }
void NullUIFramework::UnLoadUIManager(int /*gameMode*/) { absent_.Note(); }
void NullUIFramework::SetViewCanvas(int /*canvasType*/, bool /*isView*/, int /*fxCameraState*/) { absent_.Note(); }
bool NullUIFramework::IsPossibleShowHUDUI() { return absent_.Note(), false; }
void NullUIFramework::OpenView(const std::string& /*name*/) { absent_.Note(); }
void NullUIFramework::CloseAllViews(bool /*isImmediate*/) { absent_.Note(); }
void NullUIFramework::UnloadAllUIScenes() { absent_.Note(); }
// Returns 0 each time and keeps no stack, so PopCanvasRootScalers needs no matching push.
int NullUIFramework::PushCanvasRootScalers() { return absent_.Note(), 0; }
void NullUIFramework::PopCanvasRootScalers() { absent_.Note(); }
void NullUIFramework::SetPortrait(bool /*active*/) { absent_.Note(); }
void NullUIFramework::ClearUIBlocker() { absent_.Note(); }
void NullUIFramework::StopScreenFade() { absent_.Note(); }
