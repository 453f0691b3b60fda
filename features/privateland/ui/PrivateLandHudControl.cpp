#include "features/privateland/ui/PrivateLandHudControl.h"

#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/TargetInformation.h"
#include "features/privateland/ui/UIHUDPrivateLandGatherObjectList.h"
#include "features/privateland/ui/UIPrivateLandDefault.h"
#include "net/session/model/DataObserver.h"

namespace UI::PrivateLand {

using Core::DataObserver::DataObserver;
using Data::PrivateLand::TargetInformation;

PrivateLandHudControl::PrivateLandHudControl() = default;

PrivateLandHudControl::~PrivateLandHudControl() {
  if (_target && _target == Data::PrivateLand::Main::Information())
    DataObserver::UnsubscribeTargetUpdate<TargetInformation>(_token);
}

bool PrivateLandHudControl::Listen() {
  TargetInformation* target = Data::PrivateLand::Main::Information();
  if (!target) return false;
  if (target == _target) return true;
  _token = DataObserver::SubscribeTargetUpdate<TargetInformation>(
      [](TargetInformation& information) { OnInformation(information); }, false);
  _target = _token ? target : nullptr;
  return _target != nullptr;
}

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
