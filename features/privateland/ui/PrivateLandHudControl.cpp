#include "features/privateland/ui/PrivateLandHudControl.h"

#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/TargetInformation.h"
#include "features/privateland/ui/UIHUDPrivateLandGatherObjectList.h"
#include "features/privateland/ui/UIPrivateLandDefault.h"

namespace UI::PrivateLand {

using Data::PrivateLand::TargetInformation;

PrivateLandHudControl::PrivateLandHudControl() : _subscription(&PrivateLandHudControl::OnInformation) {}

void PrivateLandHudControl::OnInformation(const TargetInformation& information) {
  if (information.IsPrivateLandExit) {
    UIPrivateLandDefault::CloseAll(false);
    UIHUDPrivateLandGatherObjectList::CloseAll(false);
    return;
  }
  if (information.IsPrivateLandEnter && !UIPrivateLandDefault::IsOpened()) UIPrivateLandDefault::OpenAndGet();
  if (information.IsPrivateLandEnter && !UIHUDPrivateLandGatherObjectList::IsOpened()) {
    UIHUDPrivateLandGatherObjectList::OpenAndGet();
  }
}

}  // namespace UI::PrivateLand
