/*
 * Holds what the reward pages have in common: visibility, the two messages at the bottom of the
 * host window, and the tooltips. Calls that need the host do nothing when it is gone.
 */
#include "features/rankings/ui/OrdealRankingRewardSubPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "features/rankings/ui/UIOrdealRankingRewardPanel.h"
#include "features/rankings/ui/UIRankingRewardIconStrip.h"
#include "ui/framework/UiParts.h"

void OrdealRankingRewardSubPanel::SetHost(UIOrdealRankingRewardPanel* host) { _host = host; }

void OrdealRankingRewardSubPanel::SetActive(bool isActive) {
  if (sceneObject()) sceneObject()->SetActive(isActive);
}

bool OrdealRankingRewardSubPanel::IsShow() const { return sceneObject() && sceneObject()->activeSelf(); }

void OrdealRankingRewardSubPanel::InitControl() {
  if (_isInit) return;
  // Set once, so that later calls from Show don't hide the page again.
  _isInit = true;
  SetActive(false);
}

void OrdealRankingRewardSubPanel::ShowBottomMessages(const std::array<const char*, 2>& keys) {
  UIOrdealRankingRewardPanel* host = _host.Get();
  if (!host) return;
  // The labels belong to the host and are shared by its pages, so the previous page's texts go
  // first.
  host->BottomMessageClear();
  for (const char* key : keys) {
    // With no label to hand out, the key is skipped.
    if (engine::RichTextLabel* label = host->BottomMessagePop()) UiParts::Write(label, key);
  }
}

void OrdealRankingRewardSubPanel::OnClickItem(int itemKey) {
  UIRankingRewardIconStrip::ShowItemTooltip(itemKey, *transform(), ItemTooltipOffset());
}

void OrdealRankingRewardSubPanel::OnClickBuff(int buffKey) {
  if (UIOrdealRankingRewardPanel* host = _host.Get()) host->ShowBuffTooltipPopup(buffKey, {715, 290});
}
