#pragma once

#include <string>
#include <string_view>

#include "services/FaceSlot.h"

// The common UI widgets and reward panels, as the session and the screens
// use them: the contents top bar, the country-and-language icon and the
// actor model view.
class WidgetsFace {
 public:
  static constexpr std::string_view kFaceName = "widgets";
  static constexpr int kSubsystem = 16;

  virtual ~WidgetsFace() = default;

  static WidgetsFace& Get() { return FaceSlot<WidgetsFace>::Get(); }
  static WidgetsFace& Null();

  // UIContentsTopbar.Hide(true, true): closes the content panels of the top bar.
  virtual void HideContentsTopbar() = 0;
  virtual void RefreshContentsTopbar() = 0;
  // UICountryLangueageIcon.SetData(Culture) with the culture's continent and language.
  virtual void SetCountryLanguageIcon(const std::string& continent, const std::string& language) = 0;
  // UIActorModelViewPanel.ShowRoot: the model view's root shown or hidden.
  virtual void ShowModelViewRoot(bool show) = 0;
};
