#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace ASSETBUNDLE::DOWNLOAD {

// The elements of the download popup's template, as the UI framework's view
// (template "GUI/Templates/AssetBundle/UIAssetBundleDownloadPopup", layer
// Popup, opened Single, not pooled) exposes them to the popup's logic in
// UIAssetBundleDownloadPopup. The view draws; the logic decides.
class IAssetBundleDownloadPopupView {
 public:
  enum class Label { Title, Desc, Speed, RemainTime, Message, Cancel, Ok };
  struct ClickHandlers {
    std::function<void()> onClose;  // every close button
    std::string closeSound;
    std::function<void()> onOk;
    std::string okSound;
    std::function<void()> onCancel;  // the exit button
    std::string cancelSound;
  };

  virtual ~IAssetBundleDownloadPopupView() = default;

  virtual void SetText(Label label, std::string_view text) = 0;
  virtual void SetGauge(float fill) = 0;
  virtual void SetInfoActive(bool active) = 0;
  virtual void SetCloseButtonsActive(bool active) = 0;
  virtual void SetButtonGroupActive(bool active) = 0;
  virtual void SetCancelButtonActive(bool active) = 0;
  virtual void SetOkButtonActive(bool active) = 0;
  virtual void SetRootAnchoredPosition(const engine::Vector2& position) = 0;
  // The running mascot is optional in the template.
  virtual bool HasAnimator() const = 0;
  virtual void PlayAnimator(std::string_view state) = 0;
  // Replaces the buttons' click handlers (with the sound each plays).
  virtual void SetClickHandlers(ClickHandlers handlers) = 0;
};

// What the popup asks of the rest of the client: localised texts, the
// probes that make it close itself, and the exit button's way out.
class IAssetBundleDownloadPopupHost {
 public:
  virtual ~IAssetBundleDownloadPopupHost() = default;

  // The current-language text of a string key ("W!" + key when missing).
  virtual std::string Text(std::string_view key) = 0;
  // The play scene is loaded (MirelHelper.mirelPlayScene).
  virtual bool IsPlaySceneLoaded() = 0;
  // The play component exists and its touch control cannot take touches.
  virtual bool IsPlayTouchBlocked() = 0;
  virtual bool IsPartyInvitationShowing() = 0;
  virtual bool IsFindUserPopupShowing() = 0;
  virtual bool IsTutorialPlaying() = 0;
  // Closes every open instance of the popup's view.
  virtual void CloseAllPopups() = 0;
  // Logs out (with the social service), disconnects the network, clears the
  // login type and quits the application.
  virtual void ExitGame() = 0;
};

}  // namespace ASSETBUNDLE::DOWNLOAD
