#pragma once

#include <string>
#include <vector>

#include "services/WidgetsFace.h"
#include "services/testing/RecordingDouble.h"

// Records the widget calls (provide it with ScopedFace).
class RecordingWidgets : public WidgetsFace, public RecordingDouble {
 public:
  void HideContentsTopbar() override { Note("HideContentsTopbar"); }
  void RefreshContentsTopbar() override { Note("RefreshContentsTopbar"); }
  void ShowModelViewRoot(bool show) override { Note("ShowModelViewRoot", show); }
  void SetCountryLanguageIcon(const std::string& continent, const std::string& language) override {
    Note("SetCountryLanguageIcon", continent, language);
  }

  // The answers of the queries.
};
