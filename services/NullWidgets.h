/*
 * Declares the shared-widget service for use when nothing is drawn, behind WidgetsFace. Data for
 * rewards and displays is passed by const reference and not copied, while callbacks are taken by
 * value and dropped. Queries return false, so callers see an idle screen whatever they requested
 * before.
 */
#pragma once

#include "services/AbsentSubsystem.h"
#include "services/WidgetsFace.h"

// The common widgets as if absent: nothing shows, no content panel is open.
class NullWidgets final : public WidgetsFace {
 public:
  void HideContentsTopbar() override;
  void RefreshContentsTopbar() override;
  bool IsContentsShow() override;
  // The icon object is left as it was, so whatever image it already carries stays.
  void SetCountryLanguageIcon(engine::SceneObject& icon, bool hasCulture, const std::string& continent,
                              const std::string& language) override;
  void SetCountryLanguageIconToDevice(engine::SceneObject& icon) override;
  void ShowModelViewRoot(bool show) override;
  // No panel opens; no choice is reported.
  void ShowSelectRewardPanel(const std::string& questId, SelectRewardEvent onSelectItemEvent) override;
  void HideSelectRewardPanel() override;
  void SetCashShopCostumeRewardData(const std::vector<KVNF::InvenItem>& items) override;
  void SetCashShopCostumeRewardExchangeData(const std::vector<ItemChangeStruct>& changes) override;
  // The item lists are borrowed for the call only and may be destroyed straight after it.
  void ShowPackageOpen(const std::vector<KVNF::InvenItem>& items, const std::vector<KVNF::InvenItem>& changes,
                       std::function<void()> onClose) override;
  void ShowCommonDisplay(const std::vector<std::shared_ptr<KVNF::CommonDisplay>>& records) override;

  void PressContentsTopbarBack() override;
  bool IsPlayingRewardWnd() override;
  // The flag is not kept; IsPlayingRewardWnd does not reflect it.
  void SetPlayingRewardWnd(bool playing) override;
  // Must not be the only place where follow-up work is started, since the callback is released
  // without running.
  void SetRewardFinishedEvent(std::function<void()> callback) override;
  void ExcuteRewardFinishedEvent() override;
  bool IsAnyShowRewardPopup() override;

  bool IsShowContents(const std::string& panelType) override;
  void PushContents(const std::string& panelType) override;
  bool IsTopBarViewShown() override;

 private:
  // Holds no panel or reward state, so there is nothing to reset between scenes.
  AbsentSubsystem absent_{kFaceName};
};
