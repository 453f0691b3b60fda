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
  RecordingUIFramework();
  ~RecordingUIFramework() override;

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

  void Show(MessageBox box) override;
  bool IsPopup(std::string_view guid) override;
  void Hide(std::string_view guid) override;
  void Reset() override;
  void HideAll() override;
  void OpenTextPopupWindow(const std::string& textKey) override;
  void OpenSectionPopup(const std::string& text, std::function<void()> onConfirm) override;
  void SetPopupWindowsVisible(bool visible) override;
  void SetChangedScrrenSize(int width, int height) override;
  int SafeAreaInsetLeft() override;
  bool SetFallbackPriorityByName(const std::string& fontAssetName, const std::string& languageCode) override;
  bool HasUIManager() override;
  void InitUIManager(int gameMode) override;
  void UnLoadUIManager(int gameMode) override;
  void SetViewCanvas(int canvasType, bool isView, int fxCameraState) override;
  bool IsPossibleShowHUDUI() override;
  void OpenView(const std::string& name) override;
  void CloseAllViews(bool isImmediate) override;
  void UnloadAllUIScenes() override;
  int PushCanvasRootScalers() override;
  void PopCanvasRootScalers() override;
  void SetPortrait(bool active) override;
  void ClearUIBlocker() override;
  void StopScreenFade() override;
  bool uiManager = true;
  bool possibleShowHud = true;
  int canvasRootScalers = 0;
  void StartIndicator(bool showModalMode, bool showThrobberSprite, bool isAutoHideAfterTime, float timeOut) override;
  void StopIndicator() override;
  void PlayNetworkProgress() override;
  void StopNetworkProgress() override;
  bool IsNetworkProgressOpen() override;
  // The start of the last game-entry presentation queued.
  std::function<void()> gameEnterStart;
  void PlayGameEnterEvent(int subKey, float seconds, std::function<void()> onStart) override;
  void StopGameEnterEvent(int subKey) override;

  bool prologuePlaying = false;
  void RefreshLayeredContents() override;
  void SetProloguePlaying(bool value) override;
  void CloseBattlePowerPopups() override;
  void ShowUserBattlePower(const KVNF::PCControlBattlePower& /*power*/) override;
  void ShowServantBattlePower(const KVNF::PCControlSmBattlePower& /*power*/) override;

  // The last box with the text, or null.
  MessageBox* Box(std::string_view text);
};
