/*
 * Answers queries about a capsule from its own fields and, for music and ambience, falls back to
 * the stage that the capsule manager holds as current. Destroying the capsule also withdraws its
 * id from the play scene's waiting actors.
 */
#include "world/capsule/MirelCapsuleIdentifier.h"

#include "core/MirelHelper.h"
#include "core/play/MirelPlayScene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "world/capsule/MirelCapsuleManager.h"

engine::Vector3 MirelCapsuleIdentifier::Position() const { return transform()->position(); }

bool MirelCapsuleIdentifier::ShowNavMesh() const {
  const engine::SceneObject* display = navMesh.Get();
  return display != nullptr && display->activeSelf();
}

void MirelCapsuleIdentifier::SetShowNavMesh(bool show) {
  if (engine::SceneObject* display = navMesh.Get()) display->SetActive(show);
}

float MirelCapsuleIdentifier::GetMainBoundSize() const { return mainSphere ? mainSphere->radius : 50.0f; }

namespace {
// Points into the manager's own record, so use it at once and don't keep it. Null without a
// manager or while the current stage has no id.
const StageData* CurrentStage() {
  const MirelCapsuleManager* manager = MirelCapsuleManager::IsCheckInstance() ? MirelCapsuleManager::Instance() : nullptr;
  if (manager == nullptr || manager->currStageData.suid.empty()) return nullptr;
  return &manager->currStageData;
}
}  // namespace

std::string MirelCapsuleIdentifier::GetBGMEvent() const {
  const StageData* stage = mainBGM.empty() ? CurrentStage() : nullptr;
  return stage ? stage->mainBGM : mainBGM;
}

std::string MirelCapsuleIdentifier::GetSEEvent() const {
  const StageData* stage = mainSE.empty() ? CurrentStage() : nullptr;
  return stage ? stage->mainSE : mainSE;
}

void MirelCapsuleIdentifier::OnDestroy() {
  // The cast gives null when no play scene is held; an empty uid has no entry to withdraw.
  if (auto* play = dynamic_cast<MirelPlayScene*>(MirelHelper::mirelPlayScene.Get()); play != nullptr && !uid.empty()) {
    play->RemoveWaitAddActor(uid);
  }
  mainSphere.reset();
  detailSphere.reset();
  cutScene.clear();
  waveGroup.clear();
  events.clear();
  walkableGroundObjects.clear();
  cameraObstacles.clear();
}
