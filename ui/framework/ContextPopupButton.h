#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "ui/framework/BaseUIContext.h"
#include "ui/framework/UIPopupButtonType.h"
#include "util/CompositeFormat.h"

namespace UI::Common::PopupWindow {

class UIPopupButton;
class UIPopupWindow;

// One button request of a popup window. A press runs OnClick, then its
// sound, then closes the window unless ParentClose is off. A button with an
// item cost reacts only while the player owns enough of the item.
class ContextPopupButton : public Core::UI::BaseUIContext<ContextPopupButton, UIPopupButton> {
 public:
  ContextPopupButton();

  std::function<void()> OnClick;
  UIPopupButtonType ButtonType = UIPopupButtonType::Confirm;
  std::string NameText;
  std::function<bool()> OnInteractable;
  std::int32_t ItemKey = 0;
  std::int64_t NeedItemCount = 0;
  engine::Color NeedItemCountColor{0, 0, 0, 0};
  bool IsForceShowCount = false;
  std::string SoundPath;
  bool ParentClose = true;
  // 1-based position among the window's buttons, set when the window opens.
  std::int32_t Index = 0;
  engine::Ref<UIPopupWindow> Parent;
  // Installed by the button view.
  std::function<void()> OnRefreshInteractable;

  ContextPopupButton* SetType(UIPopupButtonType type);
  ContextPopupButton* SetText(std::string text);
  ContextPopupButton* SetTextByKey(const std::string& key);
  ContextPopupButton* SetTextFormatByKey(const std::string& key, const std::vector<CompositeFormat::Arg>& args);
  ContextPopupButton* SetOnClick(std::function<void()> onClick);
  ContextPopupButton* SetOnInteractable(std::function<bool()> onInteractable);
  ContextPopupButton* SetUseItem(std::int32_t itemKey, std::int64_t needCount,
                                 engine::Color countColor = engine::Color(0, 0, 0, 0), bool forceShowCount = false);
  ContextPopupButton* SetClickSound(std::string soundPath);
  ContextPopupButton* SetParentClose(bool parentClose);
  ContextPopupButton* SetIndex(std::int32_t index);
  // Re-evaluates the shown button (nothing before it is shown).
  void RefreshInteractable();
};

}  // namespace UI::Common::PopupWindow
