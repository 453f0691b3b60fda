#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "services/FaceSlot.h"

namespace engine {
class SceneObject;
}

namespace KVNF {
class InvenItem;
class PCControlBattlePower;
class PCControlSmBattlePower;
}  // namespace KVNF

// The UI framework's message boxes (UIPopupManager) and busy indicator
// (UIThrobber and its network-progress view), for every layer: each
// screen's boxes and the session's go through here, so that one popup
// manager queues and shows them. Also the presentation queue, the views
// that refresh their layered contents, the view state's prologue flag and
// the battle power popup. Main thread only.
class UIFrameworkFace {
 public:
  static constexpr std::string_view kFaceName = "UI framework";

  // MirelEventSequanceManager's sub keys of the game-entry presentations.
  static constexpr int SUB_KEY_GAME_ENTER_CHAR_LEVEL_UP = 5;
  static constexpr int SUB_KEY_GAME_ENTER_CHAR_CHANGE_BATTLE_POWER = 6;
  static constexpr int SUB_KEY_GAME_ENTER_CHAR_SERVANT_LEVEL_UP = 7;
  static constexpr int SUB_KEY_GAME_ENTER_CHAR_CHANGE_SERVANT_BATTLE_POWER = 8;

  // One message box (PopupDataContext): the confirming (blue) button is
  // always there and closes the box even without an action; the declining
  // (red) one only with `onCancel`. Empty labels are the box's own.
  struct MessageBox {
    std::string text;
    std::string guid;
    bool modal = true;
    bool withBackground = true;
    bool closeButton = false;
    // Shown even over other boxes.
    bool forceShow = false;
    // Replaces the shown boxes of the same show group.
    bool replaceSameGroup = false;
    std::string confirmText;
    std::function<void()> onConfirm;
    // The confirming button's cost: the icon of the item it spends and the
    // count text, in its own colour when one is given (empty: no cost).
    std::string confirmIcon;
    std::string confirmCount;
    std::optional<engine::Color> confirmCountColor;
    // The item row over the buttons: copies of the item records it shows,
    // one icon each, in order.
    std::vector<std::shared_ptr<KVNF::InvenItem>> items;
    std::string cancelText;
    std::function<void()> onCancel;
    std::function<void()> onClose;
    // A formatted countdown (0 for none); at its end only the countdown
    // line hides, the box stays open.
    std::int64_t timeoutMs = 0;
    // A click on the dimmed background closes the box.
    bool backgroundClickClose = true;
    // The object whose canvas the box shows on (none: the popup manager's own).
    engine::SceneObject* canvas = nullptr;
  };

  virtual ~UIFrameworkFace() = default;

  static UIFrameworkFace& Get() { return FaceSlot<UIFrameworkFace>::Get(); }

  // UIPopupManager.Show / IsPopup / Hide / Reset.
  virtual void Show(MessageBox box) = 0;
  virtual bool IsPopup(std::string_view guid) = 0;
  virtual void Hide(std::string_view guid) = 0;
  virtual void Reset() = 0;
  // UIPopupManager.HideAll: every message box hidden, the queued ones dropped.
  virtual void HideAll() = 0;
  // The queued notice: modal, dimmed background, a blue confirm that only
  // closes it.
  void ShowNoticePopup(std::string text) {
    MessageBox box;
    box.text = std::move(text);
    Show(std::move(box));
  }

  // UIThrobber.StartIndicator(modal, spinner, auto-stop, seconds) and StopIndicator.
  virtual void StartIndicator(bool showModalMode = false, bool showThrobberSprite = true,
                              bool isAutoHideAfterTime = true, float timeOut = 30.0f) = 0;
  virtual void StopIndicator() = 0;
  // The network-progress node's play and stop forms (touches blocked,
  // spinner shown) and whether its busy indicator view is open.
  virtual void PlayNetworkProgress() = 0;
  virtual void StopNetworkProgress() = 0;
  virtual bool IsNetworkProgressOpen() = 0;

  // Popup windows (Shortcut.Popup.UIPopupOpen): one without title bar
  // holding the middle-size text of a key; one with a middle-size text and
  // the Cancel and Confirm buttons, Confirm running `onConfirm`.
  virtual void OpenTextPopupWindow(const std::string& textKey) = 0;
  virtual void OpenSectionPopup(const std::string& text, std::function<void()> onConfirm) = 0;
  // BaseUIView<UIPopupWindow>.SetViewForUIType: every open popup window
  // shown or hidden, and so the ones opened later.
  virtual void SetPopupWindowsVisible(bool visible) = 0;

  // UIManager.KVSafeArea: the lowered render resolution told
  // (SetChangedScrrenSize), and the device safe area's left inset in
  // pixels (0 without a UI manager).
  virtual void SetChangedScrrenSize(int width, int height) = 0;
  virtual int SafeAreaInsetLeft() = 0;

  // RichTextFontFallbackManager.SetFallbackPriorityByName: the font's
  // fallback for the language moves to the front; false when the font or a
  // fallback for the language is not there.
  virtual bool SetFallbackPriorityByName(const std::string& fontAssetName, const std::string& languageCode) = 0;

  // The UI manager (a UI singleton) for a game mode: whether it exists,
  // Init picks the mode's canvases, UnLoad unloads the mode's views.
  static constexpr int kGameModeMain = 0;
  static constexpr int kGameModePlay = 4;
  virtual bool HasUIManager() = 0;
  virtual void InitUIManager(int gameMode) = 0;
  virtual void UnLoadUIManager(int gameMode) = 0;
  // UIManager.SetViewCanvas(UICanvasType, isView, fxCameraState): canvases
  // shown or hidden (UICanvasType HUD 8; effect camera active 1).
  static constexpr int kCanvasHud = 8;
  static constexpr int kEffectCameraActive = 1;
  virtual void SetViewCanvas(int canvasType, bool isView, int fxCameraState) = 0;
  // HUD pieces may show.
  virtual bool IsPossibleShowHUDUI() = 0;
  // Core.UI.Manager.Open by view name, CloseAll(immediate).
  virtual void OpenView(const std::string& name) = 0;
  virtual void CloseAllViews(bool isImmediate) = 0;
  // UISceneManager.UnLoadAll: the pushed UI scene popped.
  virtual void UnloadAllUIScenes() = 0;
  // MirelCanvasScalerControl: the canvas scalers below the canvas root
  // pushed (how many), and popped again.
  virtual int PushCanvasRootScalers() = 0;
  virtual void PopCanvasRootScalers() = 0;
  // MirelPortraitControl.SetPortrait, UIBlocker.Clear, UIFadeInOut.Stop.
  virtual void SetPortrait(bool active) = 0;
  virtual void ClearUIBlocker() = 0;
  virtual void StopScreenFade() = 0;

  // MirelEventSequanceManager.Play(SEQ_KEY_GAME_ENTERY_EVENT, subKey,
  // seconds, onStart, none, 0): a game-entry presentation joins the queue;
  // onStart runs when its turn comes.
  virtual void PlayGameEnterEvent(int subKey, float seconds, std::function<void()> onStart) = 0;

  // Core.UI.Manager.GetHandlers(IRefreshLayerUIContents): OnRefresh of
  // every registered view that refreshes its layered contents.
  virtual void RefreshLayeredContents() = 0;
  // UI.Util.UIViewState.IsProloguePlaying.
  virtual void SetProloguePlaying(bool value) = 0;

  // UI.Common.UIBattlePowerPopup: close every open one; open one with the
  // player's or a servant's battle power change.
  virtual void CloseBattlePowerPopups() = 0;
  virtual void ShowUserBattlePower(const KVNF::PCControlBattlePower& power) = 0;
  virtual void ShowServantBattlePower(const KVNF::PCControlSmBattlePower& power) = 0;
  // MirelEventSequanceManager.Stop(SEQ_KEY_GAME_ENTERY_EVENT, subKey): that
  // presentation finishes and leaves the queue.
  virtual void StopGameEnterEvent(int subKey) = 0;
};
