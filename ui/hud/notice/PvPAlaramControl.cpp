/*
 * Opens the PvP content through the shared ContentOpen shortcut, and does nothing when no shortcut
 * is available.
 */
#include "ui/hud/notice/PvPAlaramControl.h"

#include "ui/hud/menu/ContentOpen.h"
#include "ui/hud/notice/PanelAlarmControl.h"

void PvPAlaramControl::Excute() {
  if (auto open = Shortcut::ContentsUI::ContentOpen::Get()) open->SetOpenType(kOpenType).Execute();
}

bool PvPAlaramControl::IsCanOpen() { return !PanelAlarmControl::IsPanelShown(kPanelType); }
