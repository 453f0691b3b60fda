#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/CanvasScaler.h"
#include "services/SceneLifecycle.h"
#include "services/UIFrameworkFace.h"

// The UI framework's face: message boxes as UIPopupManager requests
// (shown on the views it was initialised with, queued until then), the
// busy indicator as UIThrobber and the network-progress node, the
// presentation queue, the layered views' refresh, the view state and the
// battle power popup.
class UISystemPopups final : public UIFrameworkFace {
 public:
  UISystemPopups();

  void Show(MessageBox box) override;
  // Also true for a box asked for before the views exist: it shows once they do.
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
  void StartIndicator(bool showModalMode, bool showThrobberSprite, bool isAutoHideAfterTime, float timeOut) override;
  void StopIndicator() override;
  void PlayNetworkProgress() override;
  void StopNetworkProgress() override;
  bool IsNetworkProgressOpen() override;
  void PlayGameEnterEvent(int subKey, float seconds, std::function<void()> onStart) override;
  void RefreshLayeredContents() override;
  void SetProloguePlaying(bool value) override;
  void CloseBattlePowerPopups() override;
  // Nothing opens without the view manager.
  void ShowUserBattlePower(const KVNF::PCControlBattlePower& power) override;
  void ShowServantBattlePower(const KVNF::PCControlSmBattlePower& power) override;
  void StopGameEnterEvent(int subKey) override;
 private:
  // The builders of the popup window's section views.
  static void RegisterPopupSections();

  std::vector<engine::Ref<engine::CanvasScaler>> pushedScalers_;
  // The presentation queue follows the play scene: it advances with the
  // scene's frames and is dropped when the scene ends.
  SceneLifecycle::Subscription playScene_;
};
