/*
 * Declares the UI service for a client that draws no interface, reached through UIFrameworkFace.
 * Callers can open, close and query in any order, because the class holds no open boxes or running
 * indicators.
 */
#pragma once

#include "services/AbsentSubsystem.h"
#include "services/UIFrameworkFace.h"

// A client without a UI framework: nothing is shown, no box is up.
class NullUIFramework final : public UIFrameworkFace {
 public:
  void Show(MessageBox box) override;
  // The guid is only a view and is not kept, so its text need not outlive the call.
  bool IsPopup(std::string_view guid) override;
  void Hide(std::string_view guid) override;
  void Reset() override;
  void StartIndicator(bool showModalMode, bool showThrobberSprite, bool isAutoHideAfterTime, float timeOut) override;
  void StopIndicator() override;
  void PlayNetworkProgress() override;
  void StopNetworkProgress() override;
  bool IsNetworkProgressOpen() override;
  // The function is taken by value but not invoked, so a caller must not wait on it.
  void PlayGameEnterEvent(int subKey, float seconds, std::function<void()> onStart) override;
  void RefreshLayeredContents() override;
  void SetProloguePlaying(bool value) override;
  void CloseBattlePowerPopups() override;
  void ShowUserBattlePower(const KVNF::PCControlBattlePower& power) override;
  void ShowServantBattlePower(const KVNF::PCControlSmBattlePower& power) override;

 private:
  // Gives the overrides one place to note their use.
  AbsentSubsystem absent_{kFaceName};
};
