#include "services/NullWidgets.h"

WidgetsFace& WidgetsFace::Null() {
  static NullWidgets instance;
  return instance;
}

void NullWidgets::HideContentsTopbar() { absent_.Note(); }

void NullWidgets::RefreshContentsTopbar() { absent_.Note(); }

void NullWidgets::SetCountryLanguageIcon(const std::string& /*continent*/, const std::string& /*language*/) {
  absent_.Note();
}

void NullWidgets::ShowModelViewRoot(bool /*show*/) { absent_.Note(); }
