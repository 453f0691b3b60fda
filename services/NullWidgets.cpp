/*
 * Accepts requests for the top bar, reward panels, cash shop data and content panels without
 * showing them. WidgetsFace::Null returns one shared instance, whose methods note the call in
 * absent_, apart from the two reward-state queries that simply return false. No request is
 * remembered, so a panel that was pushed still reads as not shown and reward callbacks are not
 * run.
 */
#include "services/NullWidgets.h"

WidgetsFace& WidgetsFace::Null() {
  // Shared by all callers for the rest of the program, so it must stay free of per-caller state.
  static NullWidgets instance;
  return instance;
}

void NullWidgets::HideContentsTopbar() { absent_.Note(); }

void NullWidgets::RefreshContentsTopbar() { absent_.Note(); }

bool NullWidgets::IsContentsShow() { return absent_.Note(), false; }

void NullWidgets::SetCountryLanguageIcon(engine::SceneObject& /*icon*/, bool /*hasCulture*/,
                                         const std::string& /*continent*/, const std::string& /*language*/) {
  absent_.Note();
}

void NullWidgets::SetCountryLanguageIconToDevice(engine::SceneObject& /*icon*/) { absent_.Note(); }

void NullWidgets::ShowModelViewRoot(bool /*show*/) { absent_.Note(); }

void NullWidgets::ShowSelectRewardPanel(const std::string& /*questId*/, SelectRewardEvent /*onSelectItemEvent*/) {
  // The selection event is discarded with the parameter, so a flow that continues only after a
  // choice stops here.
  absent_.Note();
}

void NullWidgets::HideSelectRewardPanel() { absent_.Note(); }

void NullWidgets::ShowPackageOpen(const std::vector<KVNF::InvenItem>& /*items*/,
                                  const std::vector<KVNF::InvenItem>& /*changes*/, std::function<void()> /*onClose*/) {
  // The onClose function is not called, even though nothing was opened that could close later.
  absent_.Note();
}

void NullWidgets::SetCashShopCostumeRewardData(const std::vector<KVNF::InvenItem>& /*items*/) { absent_.Note(); }

void NullWidgets::SetCashShopCostumeRewardExchangeData(const std::vector<ItemChangeStruct>& /*changes*/) {
  absent_.Note();
}

void NullWidgets::ShowCommonDisplay(const std::vector<std::shared_ptr<KVNF::CommonDisplay>>& /*records*/) {
  absent_.Note();
}
void NullWidgets::PressContentsTopbarBack() { absent_.Note(); }

// Returns false without calling Note, unlike the other queries in this class; it stays false even
// after SetPlayingRewardWnd(true), so a wait for rewards to finish ends at once.
bool NullWidgets::IsPlayingRewardWnd() { return false; }
void NullWidgets::SetPlayingRewardWnd(bool /*playing*/) { absent_.Note(); }
// The callback is not stored, which is why ExcuteRewardFinishedEvent below has nothing to run;
// setting and then executing leaves the callback uncalled.
void NullWidgets::SetRewardFinishedEvent(std::function<void()> /*callback*/) { absent_.Note(); }
void NullWidgets::ExcuteRewardFinishedEvent() { absent_.Note(); }
bool NullWidgets::IsAnyShowRewardPopup() { return false; }

// The result does not depend on PushContents: pushing a panel type and then asking about it gives
// false.
bool NullWidgets::IsShowContents(const std::string& /*panelType*/) { return absent_.Note(), false; }
void NullWidgets::PushContents(const std::string& /*panelType*/) { absent_.Note(); }
bool NullWidgets::IsTopBarViewShown() { return absent_.Note(), false; }
