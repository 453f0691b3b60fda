/*
 * Adds the ad button to a popup node and closes the window of the given id once the ad has been
 * completed. The window is looked up by its id at that moment.
 */
#include "ui/widgets/display/CureAdButton.h"

#include "net/connector/records/shop.pb.h"
#include "services/CashShopFace.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UIPopupWindow.h"
#include "util/CompositeFormat.h"

using UI::Common::PopupWindow::UIPopupButtonType;
using UI::Common::PopupWindow::UIPopupWindow;

void CureAdButton::Add(Shortcut::Popup::UIPopupOpen& node, int remaining, int maxCount,
                       const KVNF::sc_ad_info_res& info, const std::string& windowId) {
  const std::string remainingText =
      CompositeFormat::Format("<color=#{1}>{0}</color>", {remaining, remaining > 0 ? "ffffff" : "ff0000"});
  // Worked out once, while the button is added; the interactable check returns this stored result,
  // so a later change in the ad service does not show.
  const bool pressable = remaining >= 1 && (info.ad_free_group_size() > 0 || CashShopFace::Get().IsHaveAdUnitID());
  node.AddButton(UIPopupButtonType::Confirm)
      ->SetTextFormatByKey("popUp_BtnCureAd", {remainingText, maxCount})
      ->SetUseItem(kAdCostItemKey, 0)
      ->SetParentClose(false)
      ->SetOnInteractable([pressable] { return pressable; })
      ->SetOnClick([windowId] {
        CashShopFace::Get().ShowAds(kAdKey, 0, [windowId](bool completed) {
          if (completed) CloseWindow(windowId);
        });
      });
}

void CureAdButton::CloseWindow(const std::string& windowId) {
  UIPopupWindow* window = nullptr;
  // The popup may have closed while the ad ran; then no window is found and nothing happens.
  if (Core::UI::Manager::TryGetOpenUIById(windowId, window) && window) window->Close();
}
