/*
 * Ranks two queued model requests for the asset loaders by how far their models stand from the
 * local player's actor. Both Compare overloads take the raw model from the request and share
 * CompareModels, which measures with CurPosition.
 */
#include "actor/presentation/ModelLoadOrder.h"

#include <optional>

#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "actor/MirelActorTransform.h"
#include "actor/presentation/MirelModelAssets.h"
#include "actor/presentation/ModelLoadInfo.h"
#include "actor/presentation/PartsModelLoadInfo.h"

namespace {

engine::Vector3 CurPosition(const MirelModelAssets& model) {
  // The actor's position is preferred; the model's own transform serves while there is no actor or
  // it has no transform.
  const MirelActor* actor = model.hasActor();
  if (actor && actor->ActorTransform()) return actor->ActorTransform()->GetCurPosition();
  return model.transform()->position();
}

int CompareModels(const MirelModelAssets* x, const MirelModelAssets* y) {
  if (!x && !y) return 0;
  if (!x) return -1;
  if (!y) return 1;
  MirelActor* control = nullptr;
  // Models tie when there is no control actor, but requests without a model have already been
  // sorted first above.
  if (!MirelControlActor::TryGet(control) || !control || !control->ActorTransform()) return 0;
  const engine::Vector3 from = control->ActorTransform()->GetCurPosition();
  const float dx = engine::Vector3::Distance(from, CurPosition(*x));
  const float dy = engine::Vector3::Distance(from, CurPosition(*y));
  if (dx < dy) return -1;
  if (dy < dx) return 1;
  return 0;
}

}  // namespace

int ModelLoadOrder::Compare(const ModelLoadInfo& x, const ModelLoadInfo& y) {
  return CompareModels(x.gameModel.Get(), y.gameModel.Get());
}

int ModelLoadOrder::Compare(const PartsModelLoadInfo& x, const PartsModelLoadInfo& y) {
  return CompareModels(x.gameModel.Get(), y.gameModel.Get());
}
