#include "engine/camera/VirtualCamera.h"

#include "engine/core/EnabledList.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

EnabledList<VirtualCamera>& Enabled() {
  static EnabledList<VirtualCamera> cameras;
  return cameras;
}

}  // namespace

void VirtualCamera::SetFollow(Transform* target) { follow_ = target; }
void VirtualCamera::SetLookAt(Transform* target) { lookAt_ = target; }

Vector3 VirtualCamera::statePosition() const {
  if (const Transform* f = follow_.Get()) return f->position();
  return transform()->position();
}

Quaternion VirtualCamera::stateRotation() const {
  if (const Transform* target = lookAt_.Get()) {
    const Vector3 toTarget = target->position() - statePosition();
    if (toTarget.SqrMagnitude() > 1e-10f) return Quaternion::LookRotation(toTarget);
  }
  return transform()->rotation();
}

std::vector<VirtualCamera*> VirtualCamera::Active() { return Enabled().Live(); }
void VirtualCamera::OnEnable() { Enabled().Add(this); }
void VirtualCamera::OnDisable() { Enabled().Remove(this); }

}  // namespace engine
