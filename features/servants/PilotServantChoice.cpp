/*
 * Chooses a servant through the panel's own controls, one try a frame and without blocking. Each
 * call looks up the panel, list and fitting servant afresh, so nothing found in one frame is
 * relied on in the next. Only the click already made is remembered.
 */
#include "features/servants/PilotServantChoice.h"

#include <algorithm>
#include <memory>

#include "features/servants/model/DataInformation.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/ui/UIServantManagementPanel.h"
#include "features/servants/ui/UIViewServantIcon.h"
#include "features/servants/ui/UIViewServantList.h"
#include "services/ServantRecord.h"

bool PilotServantChoice::PanelShows() { return UIServantManagementPanel::IsOpened(); }

const char* PilotServantChoice::Advance(const Fits& fits) {
  UIServantManagementPanel* panel = PanelShows() ? UIServantManagementPanel::Get() : nullptr;
  UIViewServantList* list = panel ? panel->ServantList() : nullptr;
  if (!list || !list->IsInstantMazeSelectMode()) return "the servant panel did not open for the maze";
  const auto& listed = list->ViewServantList();
  const auto fit = std::find_if(listed.begin(), listed.end(), [&fits](const auto& servant) {
    return fits(Data::Servant::DataInformation::ToRecord(servant));
  });
  if (fit == listed.end()) return "no servant meets the floor's conditions";
  const std::shared_ptr<Data::Servant::DataInformation> selected = Data::Servant::Main::SelectServant();
  // Servants are matched by actor key, not by pointer, so the selection may be another object than
  // the listed one.
  if (!selected || selected->ActorKey != (*fit)->ActorKey) {
    UIViewServantIcon* cell = list->Cell(static_cast<int>(fit - listed.begin()));
    // Without a cell the click stays unspent, and a later frame can still make it.
    if (cell && !asked_) {
      asked_ = true;
      cell->Click();
    }
    return "the servant's details did not come";
  }
  list->OnClickSummonButton();
  return nullptr;
}
