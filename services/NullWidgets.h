#pragma once

#include "services/AbsentSubsystem.h"
#include "services/WidgetsFace.h"

// No common widgets: nothing shows.
class NullWidgets final : public WidgetsFace {
 public:
  void HideContentsTopbar() override;
  void RefreshContentsTopbar() override;
  void SetCountryLanguageIcon(const std::string& continent, const std::string& language) override;
  void ShowModelViewRoot(bool show) override;

 private:
  AbsentSubsystem absent_{kFaceName};
};
