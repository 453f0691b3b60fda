#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "services/UIFrameworkFace.h"
#include "services/testing/RecordingDouble.h"

// The UI framework for tests: records every call, keeps the boxes shown (a
// test presses their buttons through the actions) until hidden or reset,
// and tracks the busy indicator and the network-progress view.
class RecordingUIFramework : public UIFrameworkFace, public RecordingDouble {
 public:
  std::vector<MessageBox> boxes;
  // The sectioned popup windows opened, with their Confirm actions.
  struct SectionPopup {
    std::string text;
    std::function<void()> onConfirm;
  };
  std::vector<SectionPopup> sectionPopups;
  int safeAreaInsetLeft = 0;
  bool indicatorShown = false;
  bool networkProgressOpen = false;

  void Show(MessageBox box) override {
    Note("ShowMessageBox", box.text, box.modal);
    boxes.push_back(std::move(box));
  }
  bool IsPopup(std::string_view guid) override {
    return !guid.empty() &&
           std::any_of(boxes.begin(), boxes.end(), [&](const MessageBox& b) { return b.guid == guid; });
  }
  void Hide(std::string_view guid) override {
    Note("HidePopup", guid);
    std::erase_if(boxes, [&](const MessageBox& b) { return b.guid == guid; });
  }
  void Reset() override {
    Note("ResetPopups");
    boxes.clear();
  }
  void HideAll() override {
    Note("HideAll");
    boxes.clear();
  }
  void OpenTextPopupWindow(const std::string& textKey) override { Note("OpenTextPopupWindow", textKey); }
  void OpenSectionPopup(const std::string& text, std::function<void()> onConfirm) override {
    Note("OpenSectionPopup", text);
    sectionPopups.push_back({text, std::move(onConfirm)});
  }
  void SetPopupWindowsVisible(bool visible) override { Note("SetPopupWindowsVisible", visible); }
  void SetChangedScrrenSize(int width, int height) override { Note("SetChangedScrrenSize", width, height); }
  int SafeAreaInsetLeft() override { return safeAreaInsetLeft; }
  bool SetFallbackPriorityByName(const std::string& fontAssetName, const std::string& languageCode) override {
    Note("SetFallbackPriorityByName", fontAssetName, languageCode);
    return true;
  }
  bool HasUIManager() override { return uiManager; }
  void InitUIManager(int gameMode) override { Note("InitUIManager", gameMode); }
  void UnLoadUIManager(int gameMode) override { Note("UnLoadUIManager", gameMode); }
  void SetViewCanvas(int canvasType, bool isView, int fxCameraState) override {
    Note("SetViewCanvas", canvasType, isView, fxCameraState);
  }
  bool IsPossibleShowHUDUI() override { return possibleShowHud; }
  void OpenView(const std::string& name) override { Note("OpenView", name); }
  void CloseAllViews(bool isImmediate) override { Note("CloseAllViews", isImmediate); }
  void UnloadAllUIScenes() override { Note("UnloadAllUIScenes"); }
  int PushCanvasRootScalers() override {
    Note("PushCanvasRootScalers");
    return canvasRootScalers;
  }
  void PopCanvasRootScalers() override { Note("PopCanvasRootScalers"); }
  void SetPortrait(bool active) override { Note("SetPortrait", active); }
  void ClearUIBlocker() override { Note("ClearUIBlocker"); }
  void StopScreenFade() override { Note("StopScreenFade"); }
  bool uiManager = true;
  bool possibleShowHud = true;
  int canvasRootScalers = 0;
  void StartIndicator(bool showModalMode, bool showThrobberSprite, bool isAutoHideAfterTime, float timeOut) override {
    Note("StartIndicator", showModalMode, showThrobberSprite, isAutoHideAfterTime, timeOut);
    indicatorShown = true;
  }
  void StopIndicator() override {
    Note("StopIndicator");
    indicatorShown = false;
  }
  void PlayNetworkProgress() override {
    Note("PlayNetworkProgress");
    networkProgressOpen = true;
  }
  void StopNetworkProgress() override {
    Note("StopNetworkProgress");
    networkProgressOpen = false;
  }
  bool IsNetworkProgressOpen() override { return networkProgressOpen; }
  // The start of the last game-entry presentation queued.
  std::function<void()> gameEnterStart;
  void PlayGameEnterEvent(int subKey, float seconds, std::function<void()> onStart) override {
    Note("PlayGameEnterEvent", subKey, seconds);
    gameEnterStart = std::move(onStart);
  }
  void StopGameEnterEvent(int subKey) override { Note("StopGameEnterEvent", subKey); }

  bool prologuePlaying = false;
  void RefreshLayeredContents() override { Note("RefreshLayeredContents"); }
  void SetProloguePlaying(bool value) override {
    Note("SetProloguePlaying", value);
    prologuePlaying = value;
  }
  void CloseBattlePowerPopups() override { Note("CloseBattlePowerPopups"); }
  void ShowUserBattlePower(const KVNF::PCControlBattlePower& /*power*/) override { Note("ShowUserBattlePower"); }
  void ShowServantBattlePower(const KVNF::PCControlSmBattlePower& /*power*/) override {
    Note("ShowServantBattlePower");
  }

  // The last box with the text, or null.
  MessageBox* Box(std::string_view text) {
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) {
      if (it->text == text) return &*it;
    }
    return nullptr;
  }
};
