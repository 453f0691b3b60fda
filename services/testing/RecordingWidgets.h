/*
 * Declares a widget double whose public fields serve two purposes: some hold what the last calls
 * passed in, others are answers set in advance for the queries. The calls go through the
 * WidgetsFace overrides, while the fields are read and written directly on the object.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/WidgetsFace.h"
#include "services/testing/RecordingDouble.h"

// Records the widget calls (provide it with ScopedFace).
class RecordingWidgets : public WidgetsFace, public RecordingDouble {
 public:
  RecordingWidgets();
  ~RecordingWidgets() override;

  void HideContentsTopbar() override;
  void RefreshContentsTopbar() override;
  bool IsContentsShow() override;
  void ShowModelViewRoot(engine::SceneObject& /*panel*/, bool show) override;
  void SetCountryLanguageIcon(engine::SceneObject& /*icon*/, bool hasCulture, const std::string& continent,
                              const std::string& language) override;
  void SetCountryLanguageIconToDevice(engine::SceneObject& /*icon*/) override;

  void ShowSelectRewardPanel(const std::string& questId, SelectRewardEvent onSelectItemEvent) override;
  void HideSelectRewardPanel() override;
  // Kept: the last shown records, title and close callback.
  void ShowCommonRewardPanel(const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& items,
                             const std::string& title, const std::string& subTitle, bool usePackageOpenFx,
                             const std::string& fxModelPath, bool useTouchEvent, bool isSumSameReward,
                             std::function<void()> onClose) override;
  // Shared with the caller of ShowCommonRewardPanel, and overwritten by its next call.
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> rewardItems;
  std::string rewardTitle;
  // Not run by the class; invoke it to act as the player closing the panel. It may be empty, so
  // check it first if the caller could have passed none.
  std::function<void()> rewardClose;
  void ShowPackageOpen(const std::vector<KVNF::InvenItem>& items, const std::vector<KVNF::InvenItem>& changes,
                       std::function<void()> /*onClose*/) override;
  void SetCashShopCostumeRewardData(const std::vector<KVNF::InvenItem>& items) override;
  void SetCashShopCostumeRewardExchangeData(const std::vector<ItemChangeStruct>& /*changes*/) override;
  void SetRewardExchangeItems(const std::vector<ItemChangeStruct>& changes) override;
  void ShowCommonDisplay(const std::vector<std::shared_ptr<KVNF::CommonDisplay>>& records) override;
  // The records of every common display shown, in order.
  std::vector<std::shared_ptr<KVNF::CommonDisplay>> commonDisplays;
  // Holds the latest selection callback from ShowSelectRewardPanel; call it to simulate choosing a
  // reward.
  SelectRewardEvent selectRewardEvent;

  // The answers of the queries.
  bool contentsShown = false;
  void PressContentsTopbarBack() override;
  bool IsPlayingRewardWnd() override;
  void SetPlayingRewardWnd(bool playing) override;
  void SetRewardFinishedEvent(std::function<void()> callback) override;
  void ExcuteRewardFinishedEvent() override;
  bool IsAnyShowRewardPopup() override;
  bool IsCommonRewardPanelOpen() override;
  // Can be preset, but SetPlayingRewardWnd overwrites it.
  bool playingRewardWnd = false;
  // Set by hand: ShowCommonRewardPanel does not raise it.
  bool commonRewardPanelOpen = false;
  // Also set by hand, independently of the two flags above.
  bool rewardPopupShown = false;
  // Consumed by ExcuteRewardFinishedEvent, which empties it before running the callback, so one
  // registration runs at most once.
  std::function<void()> rewardFinishedEvent;

  // The panel types shown under the contents top bar (PushContents adds one).
  bool IsShowContents(const std::string& panelType) override;
  void PushContents(const std::string& panelType) override;
  bool IsTopBarViewShown() override;
  void SetLastTopBarGotoShopActive(bool active) override;
  // Searched by exact string match in IsShowContents; a non-empty list also makes IsContentsShow
  // true, whatever contentsShown says.
  std::vector<std::string> shownContents;
  bool topBarViewShown = false;
};
