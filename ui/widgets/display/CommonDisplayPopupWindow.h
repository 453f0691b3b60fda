#pragma once

namespace KVNF {
class CommonDisplay;
class sc_ad_info_res;
}  // namespace KVNF

namespace Shortcut::Popup {
class UIPopupOpen;
}

// The sectioned popup window of a display order (view type 8): the death
// penalty text, the power-up guide, the order's text and one confirm button
// per submit id, each sending its choice back; with ad values, a button
// that plays an ad and closes the window when the ad completes.
class CommonDisplayPopupWindow {
 public:
  CommonDisplayPopupWindow() = delete;

  static void Open(const KVNF::CommonDisplay& record);

 private:
  static void AddAdButton(Shortcut::Popup::UIPopupOpen& node, const KVNF::CommonDisplay& record,
                          const KVNF::sc_ad_info_res& info);
};
