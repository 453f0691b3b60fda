/*
 * Plays a loaded effect for each pushed arrow and limits how many stay live. A push starts the
 * load and may mark an older arrow; the load's callback then stores the object and starts its
 * countdown. Ending an entry hides its object.
 */
#include "actor/presentation/look/ActorArrowLookEffect.h"

#include <memory>
#include <string>

#include "actor/presentation/effect/MirelEffect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

void ActorArrowLookEffect::OnPushed(float remainTime, int key, const std::any& intput_param0,
                                    const std::any& intput_param1, const std::any& intput_param2) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, and the match
  // is exact: a path passed as const char* falls back to an empty string.
  const auto* path = std::any_cast<std::string>(&intput_param0);
  const auto* parent = std::any_cast<engine::Transform*>(&intput_param1);
  const auto* rotation = std::any_cast<engine::Quaternion>(&intput_param2);
  std::weak_ptr<bool> alive = Alive();
  MirelEffect::Instance()->PlayAsyncRotateWorld(
      path ? *path : std::string(), parent ? *parent : nullptr,
      rotation ? *rotation : engine::Quaternion::Identity(), remainTime, key,
      [this, alive](int loadedKey, engine::SceneObject* instance) {
        if (alive.expired()) {
          if (instance) instance->SetActive(false);
          return;
        }
        OnLoaded(loadedKey, instance);
      },
      true);
  int live = 0;
  for (const LookEffectData& data : Data()) {
    if (!data.isRemove) ++live;
  }
  if (live <= _maxArrowCount) return;
  // The base appends entries, so the first unmarked one is the oldest. Skipping marked ones lets
  // two pushes before an Update retire two different arrows.
  for (LookEffectData& data : Data()) {
    if (!data.isRemove) {
      data.isRemove = true;
      break;
    }
  }
}

void ActorArrowLookEffect::OnLoaded(int key, engine::SceneObject* instance) {
  LookEffectData* data = TakeLoaded(key, instance);
  if (!data) return;
  data->data0 = instance;
  data->isStart = true;
}

void ActorArrowLookEffect::OnEnd(LookEffectData& data) {
  if (engine::SceneObject* object = data.data0.Get()) object->SetActive(false);
}
