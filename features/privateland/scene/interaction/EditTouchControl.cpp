#include "features/privateland/scene/interaction/EditTouchControl.h"

#include <vector>

#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/TargetInformation.h"
#include "features/privateland/scene/interaction/PrivateLandInteract.h"
#include "net/session/model/DataObserver.h"
#include "services/InputCameraFace.h"

namespace PrivateLand::Interaction {

using Core::DataObserver::DataObserver;
using Data::PrivateLand::TargetInformation;

EditTouchControl::EditTouchControl() = default;

EditTouchControl::~EditTouchControl() {
  if (_target && _target == Data::PrivateLand::Main::Information())
    DataObserver::UnsubscribeTargetUpdate<TargetInformation>(_token);
}

bool EditTouchControl::Listen() {
  TargetInformation* target = Data::PrivateLand::Main::Information();
  if (!target) return false;
  if (target == _target) return true;
  _token = DataObserver::SubscribeTargetUpdate<TargetInformation>(
      [this](TargetInformation& information) { OnInformation(information); }, false);
  _target = _token ? target : nullptr;
  return _target != nullptr;
}

void EditTouchControl::OnInformation(const TargetInformation& information) {
  InputCameraFace& input = InputCameraFace::Get();
  if (information.IsEditEnd || information.IsPrivateLandExit || !information.IsEditing) {
    if (_installed) input.SetTouchedScreenHandler(nullptr);
    _installed = false;
    return;
  }
  if (!information.IsEditStart || _installed) return;
  _installed = true;
  input.SetTouchedScreenHandler([](std::vector<MirelTouch>& touches, bool editerMode) {
    if (PrivateLandInteract* router = PrivateLandInteract::OfView()) router->Process(touches, editerMode);
  });
}

}  // namespace PrivateLand::Interaction
