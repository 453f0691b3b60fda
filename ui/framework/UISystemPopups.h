#pragma once

#include "services/UIFrameworkFace.h"

// The UI framework's face: message boxes as UIPopupManager requests
// (shown on the views it was initialised with, queued until then) and the
// busy indicator as UIThrobber and the network-progress node.
class UISystemPopups final : public UIFrameworkFace {
 public:
  void Show(MessageBox box) override;
  // Also true for a box asked for before the views exist: it shows once they do.
  bool IsPopup(std::string_view guid) override;
  void Hide(std::string_view guid) override;
  void Reset() override;
  void StartIndicator(bool showModalMode, bool showThrobberSprite, bool isAutoHideAfterTime, float timeOut) override;
  void StopIndicator() override;
  void PlayNetworkProgress() override;
  void StopNetworkProgress() override;
  bool IsNetworkProgressOpen() override;
  void PlayGameEnterEvent(int subKey, float seconds, std::function<void()> onStart) override;
};
