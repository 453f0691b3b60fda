#include "core/ReconnectPanelServices.h"

namespace {
ReconnectPanelServices* installed = nullptr;
}

ReconnectPanelServices& ReconnectPanelServices::Get() {
  static ReconnectPanelServices standIn;
  return installed ? *installed : standIn;
}

void ReconnectPanelServices::Install(ReconnectPanelServices* services) { installed = services; }
