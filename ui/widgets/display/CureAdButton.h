#pragma once

#include <string>

namespace KVNF {
class sc_ad_info_res;
}

namespace Shortcut::Popup {
class UIPopupOpen;
}

// The death-penalty cure's advertisement button of a sectioned popup: its
// caption shows the cures left (red at none) and the daily maximum; it is
// pressable while a cure is left and an ad-free pass is owned or the ad
// service has an ad unit; its press plays the cure advertisement without
// closing the popup, and a watched one closes the popup of `windowId`.
class CureAdButton {
 public:
  CureAdButton() = delete;

  // The ad kind the button plays and the item key its cost shows.
  static constexpr int kAdKey = 4;
  static constexpr int kAdCostItemKey = 4;

  static void Add(Shortcut::Popup::UIPopupOpen& node, int remaining, int maxCount, const KVNF::sc_ad_info_res& info,
                  const std::string& windowId);
  // Closes the open sectioned popup of that id, when there is one.
  static void CloseWindow(const std::string& windowId);
};
