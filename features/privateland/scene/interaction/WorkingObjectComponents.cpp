#include "features/privateland/scene/interaction/WorkingObjectComponents.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "features/privateland/scene/interaction/ComponentCrop.h"
#include "features/privateland/scene/interaction/ComponentUsingActor.h"
#include "features/privateland/scene/interaction/TargetCrop.h"
#include "features/privateland/scene/interaction/TargetPrivateLandActor.h"
#include "features/privateland/scene/view/CapsuleView.h"
#include "features/privateland/scene/view/ObjectView.h"

namespace PrivateLand {

WorkingObjectComponents* WorkingObjectComponents::AttachTo(CapsuleView& capsule) {
  WorkingObjectComponents* binder = capsule.GetComponent<WorkingObjectComponents>();
  return binder != nullptr ? binder : capsule.sceneObject()->AddComponent<WorkingObjectComponents>();
}

void WorkingObjectComponents::Refresh() {
  CapsuleView* capsule = GetComponent<CapsuleView>();
  if (capsule == nullptr || !capsule->IsCurrent()) return;
  const Data::PC::TargetPrivateLandActor* actors = Data::PC::TargetPrivateLandActor::Get();
  const Data::PC::TargetCrop* crops = Data::PC::TargetCrop::Get();
  for (ObjectView* view : capsule->ObjectViews()) {
    if (view == nullptr) continue;
    const std::int32_t id = view->ObjectId();
    BindActor(*view, actors != nullptr && actors->GetByObjectId(id) != nullptr);
    BindCrop(*view, capsule->CapsuleId(), crops != nullptr && crops->GetByObjectId(id) != nullptr);
  }
}

void WorkingObjectComponents::BindActor(ObjectView& view, bool hasActor) {
  ComponentUsingActor* component = view.GetComponent<ComponentUsingActor>();
  if (!hasActor) {
    if (component != nullptr && view.GetComponent<ComponentCrop>() == nullptr) engine::Object::Destroy(component);
    return;
  }
  if (component == nullptr) {
    component = view.sceneObject()->AddComponent<ComponentUsingActor>();
    component->Set(view.ObjectId());
  } else if (component->ObjectId() != view.ObjectId()) {
    component->Set(view.ObjectId());
  }
}

void WorkingObjectComponents::BindCrop(ObjectView& view, const std::string& capsuleId, bool hasCrop) {
  ComponentCrop* component = view.GetComponent<ComponentCrop>();
  if (!hasCrop) {
    if (component != nullptr) engine::Object::Destroy(component);
    return;
  }
  if (component == nullptr) component = view.sceneObject()->AddComponent<ComponentCrop>();
  component->Set(capsuleId, view.ObjectId());
}

}  // namespace PrivateLand
