/*
 * Notes widget calls and keeps the arguments that matter afterwards: reward items, the title,
 * displayed records and callbacks. Nothing is drawn, so a panel's callback runs only when the
 * holder of this object invokes it, except for the reward-finished event, which
 * ExcuteRewardFinishedEvent runs. Queries read fields, and only a few of those are changed by the
 * calls themselves, such as playingRewardWnd and shownContents.
 */
#include "services/testing/RecordingWidgets.h"

#include "net/connector/records/shared_items.pb.h"

RecordingWidgets::RecordingWidgets() = default;
RecordingWidgets::~RecordingWidgets() = default;

void RecordingWidgets::HideContentsTopbar() { Note("HideContentsTopbar"); }

void RecordingWidgets::RefreshContentsTopbar() { Note("RefreshContentsTopbar"); }

// True through either the preset flag or a pushed panel type, so PushContents alone is enough to
// turn it on.
bool RecordingWidgets::IsContentsShow() { return contentsShown || !shownContents.empty(); }

void RecordingWidgets::ShowModelViewRoot(engine::SceneObject& /*panel*/, bool show) { Note("ShowModelViewRoot", show); }

void RecordingWidgets::SetCountryLanguageIcon(engine::SceneObject& /*icon*/, bool hasCulture,
                                              const std::string& continent, const std::string& language) {
  Note("SetCountryLanguageIcon", hasCulture, continent, language);
}

void RecordingWidgets::SetCountryLanguageIconToDevice(engine::SceneObject& /*icon*/) {
  Note("SetCountryLanguageIconToDevice");
}

void RecordingWidgets::ShowSelectRewardPanel(const std::string& questId, SelectRewardEvent onSelectItemEvent) {
  Note("ShowSelectRewardPanel", questId);
  // Replaces the event of an earlier call; hiding the panel leaves it in place, so it can still be
  // invoked afterwards.
  selectRewardEvent = std::move(onSelectItemEvent);
}

void RecordingWidgets::HideSelectRewardPanel() { Note("HideSelectRewardPanel"); }

void RecordingWidgets::ShowCommonRewardPanel(const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& items,
                                             const std::string& title, const std::string& subTitle,
                                             bool usePackageOpenFx, const std::string& fxModelPath,
                                             bool useTouchEvent, bool isSumSameReward, std::function<void()> onClose) {
  // Only the item count goes into the note; the items themselves are read from rewardItems.
  Note("ShowCommonRewardPanel", items.size(), title, subTitle, usePackageOpenFx, fxModelPath, useTouchEvent,
       isSumSameReward);
  // Copies the shared pointers, not the items, so a later change to an item is visible here too.
  // commonRewardPanelOpen is not touched by showing the panel.
  rewardItems = items;
  rewardTitle = title;
  rewardClose = std::move(onClose);
}

void RecordingWidgets::ShowPackageOpen(const std::vector<KVNF::InvenItem>& items,
                                       const std::vector<KVNF::InvenItem>& changes, std::function<void()> /*onClose*/) {
  // The close callback is dropped, so code that waits for it does not continue through this
  // double.
  Note("ShowPackageOpen", items.size(), changes.size());
}

void RecordingWidgets::SetCashShopCostumeRewardData(const std::vector<KVNF::InvenItem>& items) {
  Note("SetCashShopCostumeRewardData", items.size());
}

void RecordingWidgets::SetRewardExchangeItems(const std::vector<ItemChangeStruct>&) {
  Note("SetRewardExchangeItems");
}
void RecordingWidgets::SetCashShopCostumeRewardExchangeData(const std::vector<ItemChangeStruct>& /*changes*/) {
  Note("SetCashShopCostumeRewardExchangeData");
}

void RecordingWidgets::ShowCommonDisplay(const std::vector<std::shared_ptr<KVNF::CommonDisplay>>& records) {
  Note("ShowCommonDisplay", records.size());
  // Appends instead of replacing: a call with two records and then one with three leave five.
  commonDisplays.insert(commonDisplays.end(), records.begin(), records.end());
}

void RecordingWidgets::PressContentsTopbarBack() { Note("PressContentsTopbarBack"); }

bool RecordingWidgets::IsPlayingRewardWnd() { return playingRewardWnd; }

void RecordingWidgets::SetPlayingRewardWnd(bool playing) {
  Note("SetPlayingRewardWnd", playing);
  playingRewardWnd = playing;
}

void RecordingWidgets::SetRewardFinishedEvent(std::function<void()> callback) {
  Note("SetRewardFinishedEvent");
  rewardFinishedEvent = std::move(callback);
}

void RecordingWidgets::ExcuteRewardFinishedEvent() {
  Note("ExcuteRewardFinishedEvent");
  // Taken out of the member before it runs, so the callback can register a successor with
  // SetRewardFinishedEvent without having it wiped afterwards. A second call without a new
  // registration runs nothing.
  std::function<void()> run = std::move(rewardFinishedEvent);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  rewardFinishedEvent = nullptr;
  if (run) run();
}

bool RecordingWidgets::IsAnyShowRewardPopup() { return rewardPopupShown; }
bool RecordingWidgets::IsCommonRewardPanelOpen() { return commonRewardPanelOpen; }

bool RecordingWidgets::IsShowContents(const std::string& panelType) {
  return std::find(shownContents.begin(), shownContents.end(), panelType) != shownContents.end();
}

void RecordingWidgets::PushContents(const std::string& panelType) {
  Note("PushContents", panelType);
  // Duplicates are kept, and no method of the class removes an entry.
  shownContents.push_back(panelType);
}

bool RecordingWidgets::IsTopBarViewShown() { return topBarViewShown; }

void RecordingWidgets::SetLastTopBarGotoShopActive(bool active) { Note("SetLastTopBarGotoShopActive", active); }
