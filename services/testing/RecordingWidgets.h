#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "services/WidgetsFace.h"
#include "services/testing/RecordingDouble.h"

// Records the widget calls (provide it with ScopedFace).
class RecordingWidgets : public WidgetsFace, public RecordingDouble {
 public:
  void HideContentsTopbar() override { Note("HideContentsTopbar"); }
  void RefreshContentsTopbar() override { Note("RefreshContentsTopbar"); }
  bool IsContentsShow() override { return contentsShown || !shownContents.empty(); }
  void ShowModelViewRoot(bool show) override { Note("ShowModelViewRoot", show); }
  void SetCountryLanguageIcon(engine::SceneObject& /*icon*/, bool hasCulture, const std::string& continent,
                              const std::string& language) override {
    Note("SetCountryLanguageIcon", hasCulture, continent, language);
  }
  void SetCountryLanguageIconToDevice(engine::SceneObject& /*icon*/) override { Note("SetCountryLanguageIconToDevice"); }

  void ShowSelectRewardPanel(const std::string& questId, SelectRewardEvent onSelectItemEvent) override {
    Note("ShowSelectRewardPanel", questId);
    selectRewardEvent = std::move(onSelectItemEvent);
  }
  void HideSelectRewardPanel() override { Note("HideSelectRewardPanel"); }
  void ShowPackageOpen(const std::vector<KVNF::InvenItem>& items, const std::vector<KVNF::InvenItem>& changes,
                       std::function<void()> /*onClose*/) override {
    Note("ShowPackageOpen", items.size(), changes.size());
  }
  void SetCashShopCostumeRewardData(const std::vector<KVNF::InvenItem>& items) override {
    Note("SetCashShopCostumeRewardData", items.size());
  }
  void SetCashShopCostumeRewardExchangeData(const std::vector<ItemChangeStruct>& /*changes*/) override {
    Note("SetCashShopCostumeRewardExchangeData");
  }
  void ShowCommonDisplay(const std::vector<std::shared_ptr<KVNF::CommonDisplay>>& records) override {
    Note("ShowCommonDisplay", records.size());
  }
  SelectRewardEvent selectRewardEvent;

  // The answers of the queries.
  bool contentsShown = false;
  void PressContentsTopbarBack() override { Note("PressContentsTopbarBack"); }
  bool IsPlayingRewardWnd() override { return playingRewardWnd; }
  void SetPlayingRewardWnd(bool playing) override {
    Note("SetPlayingRewardWnd", playing);
    playingRewardWnd = playing;
  }
  void SetRewardFinishedEvent(std::function<void()> callback) override {
    Note("SetRewardFinishedEvent");
    rewardFinishedEvent = std::move(callback);
  }
  void ExcuteRewardFinishedEvent() override {
    Note("ExcuteRewardFinishedEvent");
    std::function<void()> run = std::move(rewardFinishedEvent);
    rewardFinishedEvent = nullptr;
    if (run) run();
  }
  bool IsAnyShowRewardPopup() override { return rewardPopupShown; }
  bool playingRewardWnd = false;
  bool rewardPopupShown = false;
  std::function<void()> rewardFinishedEvent;

  // The panel types shown under the contents top bar (PushContents adds one).
  bool IsShowContents(const std::string& panelType) override {
    return std::find(shownContents.begin(), shownContents.end(), panelType) != shownContents.end();
  }
  void PushContents(const std::string& panelType) override {
    Note("PushContents", panelType);
    shownContents.push_back(panelType);
  }
  bool IsTopBarViewShown() override { return topBarViewShown; }
  std::vector<std::string> shownContents;
  bool topBarViewShown = false;
};
