/*
 * Brings the components on a capsule's object views in line with the actor and crop records.
 * Refresh walks the views and, for each, BindActor and then BindCrop add, update or remove a
 * component. Once an actor has loaded, a callback hides the view's own model and lets the actor's
 * model take the picking. Refresh can be repeated, as existing components and callbacks are
 * reused.
 */
#include "features/privateland/scene/interaction/WorkingObjectComponents.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "features/privateland/scene/interaction/ComponentCrop.h"
#include "features/privateland/scene/interaction/ComponentUsingActor.h"
#include "features/privateland/scene/interaction/TargetCrop.h"
#include "features/privateland/scene/interaction/TargetPrivateLandActor.h"
#include "features/privateland/scene/view/CapsuleView.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/ObjectViewUsingSpace.h"
#include "services/ActorsFace.h"

namespace PrivateLand {

WorkingObjectComponents* WorkingObjectComponents::AttachTo(CapsuleView& capsule) {
  WorkingObjectComponents* binder = capsule.GetComponent<WorkingObjectComponents>();
  return binder != nullptr ? binder : capsule.sceneObject()->AddComponent<WorkingObjectComponents>();
}

void WorkingObjectComponents::Refresh() {
  CapsuleView* capsule = GetComponent<CapsuleView>();
  // The record lookups below search only the loaded capsule, so views of another capsule would be
  // matched against the wrong land.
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
    // Kept while the view still has a ComponentCrop, whose removal is left to BindCrop, called
    // next.
    if (component != nullptr && view.GetComponent<ComponentCrop>() == nullptr) engine::Object::Destroy(component);
    view.SetModelActive(true);
    return;
  }
  if (component == nullptr) component = view.sceneObject()->AddComponent<ComponentUsingActor>();
  // The view's address serves as the key, so repeated refreshes do not add a second callback.
  if (!component->HasOnLoadComplete(&view)) {
    component->AddOnLoadComplete(
        [ref = engine::Ref<ObjectView>(&view)](std::int64_t actorId) {
          // Loading may finish after the view is gone, so the callback holds a Ref and checks it.
          if (ObjectView* shown = ref.Get()) StandInForModel(*shown, actorId);
        },
        &view);
  }
  // Comes after the callback is added, so a load finishing during Set is still heard; an unchanged
  // id is not set again.
  if (component->ObjectId() != view.ObjectId()) component->Set(view.ObjectId());
  // Until the actor is there, the view's own model stays visible.
  if (!component->Actor()) view.SetModelActive(true);
}

void WorkingObjectComponents::StandInForModel(ObjectView& view, std::int64_t actorId) {
  view.SetModelActive(false);
  ObjectViewUsingSpace* space = view.UsingSpace();
  engine::SceneObject* actorModel = ActorsFace::Get().ModelObject(actorId);
  // Without a using space or an actor model the pick collider stays as it was, though the view's
  // model is already hidden.
  if (space != nullptr && actorModel != nullptr) space->SetPickCollider(*actorModel);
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
