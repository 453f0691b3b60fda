/*
 * Stands in for the UI layer by writing calls down through Note instead of drawing anything. Show,
 * Hide, Reset and HideAll also maintain the boxes vector, which IsPopup and Box search, so a
 * caller sees the same popup state it would have built up by its own calls. The indicator,
 * network-progress and prologue calls flip plain flags, and callbacks are stored rather than run.
 * Queries such as HasUIManager answer from public fields that can be set beforehand.
 */
#include "services/testing/RecordingUIFramework.h"

RecordingUIFramework::RecordingUIFramework() = default;
RecordingUIFramework::~RecordingUIFramework() = default;

void RecordingUIFramework::Show(MessageBox box) {
  // Noted before the push because the move on the next line may leave box.text empty.
  Note("ShowMessageBox", box.text, box.modal);
  boxes.push_back(std::move(box));
}

bool RecordingUIFramework::IsPopup(std::string_view guid) {
  // An empty guid is never a popup; without this test it would match a box shown without a guid.
  return !guid.empty() && std::any_of(boxes.begin(), boxes.end(), [&](const MessageBox& b) { return b.guid == guid; });
}

void RecordingUIFramework::Hide(std::string_view guid) {
  Note("HidePopup", guid);
  std::erase_if(boxes, [&](const MessageBox& b) { return b.guid == guid; });
}

void RecordingUIFramework::Reset() {
  Note("ResetPopups");
  boxes.clear();
}

void RecordingUIFramework::HideAll() {
  Note("HideAll");
  boxes.clear();
}

void RecordingUIFramework::OpenTextPopupWindow(const std::string& textKey) { Note("OpenTextPopupWindow", textKey); }

void RecordingUIFramework::OpenSectionPopup(const std::string& text, std::function<void()> onConfirm) {
  Note("OpenSectionPopup", text);
  // The confirm action is only kept here; it runs when somebody calls it from sectionPopups. Hide,
  // Reset and HideAll leave this list alone.
  sectionPopups.push_back({text, std::move(onConfirm)});
}

void RecordingUIFramework::SetPopupWindowsVisible(bool visible) { Note("SetPopupWindowsVisible", visible); }

void RecordingUIFramework::SetChangedScrrenSize(int width, int height) { Note("SetChangedScrrenSize", width, height); }

int RecordingUIFramework::SafeAreaInsetLeft() { return safeAreaInsetLeft; }

bool RecordingUIFramework::SetFallbackPriorityByName(const std::string& fontAssetName,
                                                     const std::string& languageCode) {
  Note("SetFallbackPriorityByName", fontAssetName, languageCode);
  return true;
}

bool RecordingUIFramework::HasUIManager() { return uiManager; }

void RecordingUIFramework::InitUIManager(int gameMode) { Note("InitUIManager", gameMode); }

void RecordingUIFramework::UnLoadUIManager(int gameMode) { Note("UnLoadUIManager", gameMode); }

void RecordingUIFramework::SetViewCanvas(int canvasType, bool isView, int fxCameraState) {
  Note("SetViewCanvas", canvasType, isView, fxCameraState);
}

bool RecordingUIFramework::IsPossibleShowHUDUI() { return possibleShowHud; }

void RecordingUIFramework::OpenView(const std::string& name) { Note("OpenView", name); }

void RecordingUIFramework::CloseAllViews(bool isImmediate) { Note("CloseAllViews", isImmediate); }

void RecordingUIFramework::UnloadAllUIScenes() { Note("UnloadAllUIScenes"); }

int RecordingUIFramework::PushCanvasRootScalers() {
  Note("PushCanvasRootScalers");
  // The result is the preset field; pushing and popping do not change it.
  return canvasRootScalers;
}

void RecordingUIFramework::PopCanvasRootScalers() { Note("PopCanvasRootScalers"); }

void RecordingUIFramework::SetPortrait(bool active) { Note("SetPortrait", active); }

void RecordingUIFramework::ClearUIBlocker() { Note("ClearUIBlocker"); }

void RecordingUIFramework::StopScreenFade() { Note("StopScreenFade"); }

void RecordingUIFramework::StartIndicator(bool showModalMode, bool showThrobberSprite, bool isAutoHideAfterTime,
                                          float timeOut) {
  Note("StartIndicator", showModalMode, showThrobberSprite, isAutoHideAfterTime, timeOut);
  // A flag, not a counter: two starts followed by one stop leave it false. The timeout is only
  // noted, so nothing clears the flag after that time.
  indicatorShown = true;
}

void RecordingUIFramework::StopIndicator() {
  Note("StopIndicator");
  indicatorShown = false;
}

void RecordingUIFramework::PlayNetworkProgress() {
  Note("PlayNetworkProgress");
  networkProgressOpen = true;
}

void RecordingUIFramework::StopNetworkProgress() {
  Note("StopNetworkProgress");
  networkProgressOpen = false;
}

bool RecordingUIFramework::IsNetworkProgressOpen() { return networkProgressOpen; }

void RecordingUIFramework::PlayGameEnterEvent(int subKey, float seconds, std::function<void()> onStart) {
  Note("PlayGameEnterEvent", subKey, seconds);
  // Held without being run, so the caller decides when the presentation starts. A second call
  // replaces the first callback, and StopGameEnterEvent does not drop it.
  gameEnterStart = std::move(onStart);
}

void RecordingUIFramework::StopGameEnterEvent(int subKey) { Note("StopGameEnterEvent", subKey); }

void RecordingUIFramework::RefreshLayeredContents() { Note("RefreshLayeredContents"); }

void RecordingUIFramework::SetProloguePlaying(bool value) {
  Note("SetProloguePlaying", value);
  prologuePlaying = value;
}

void RecordingUIFramework::CloseBattlePowerPopups() { Note("CloseBattlePowerPopups"); }

void RecordingUIFramework::ShowUserBattlePower(const KVNF::PCControlBattlePower& /*power*/) {
  Note("ShowUserBattlePower");
}

void RecordingUIFramework::ShowServantBattlePower(const KVNF::PCControlSmBattlePower& /*power*/) {
  Note("ShowServantBattlePower");
}

RecordingUIFramework::MessageBox* RecordingUIFramework::Box(std::string_view text) {
  // Searches from the newest box back, so with texts A, B, A a search for A gives the third box.
  // The pointer refers into the vector: a later Show, Hide, Reset or HideAll can invalidate it.
  for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) {
    if (it->text == text) return &*it;
  }
  return nullptr;
}
