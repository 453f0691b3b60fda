#pragma once

#include "services/AbsentSubsystem.h"
#include "services/WidgetsFace.h"

// The common widgets as if absent: nothing shows, no content panel is open.
class NullWidgets final : public WidgetsFace {
 public:
  void HideContentsTopbar() override;
  void RefreshContentsTopbar() override;
  bool IsContentsShow() override;
  void SetCountryLanguageIcon(engine::SceneObject& icon, bool hasCulture, const std::string& continent,
                              const std::string& language) override;
  void SetCountryLanguageIconToDevice(engine::SceneObject& icon) override;
  void ShowModelViewRoot(bool show) override;

 private:
  AbsentSubsystem absent_{kFaceName};
};
