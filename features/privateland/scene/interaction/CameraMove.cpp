/*
 * Moves the view's look-at point by the finger's step on each process call while the state is
 * enabled. The step is scaled by the camera distance, turned by the camera's yaw and clamped
 * around the root object using the size of the land's first panel. If the view, root object, panel
 * or camera target is absent, the point stays where it is.
 */
#include "features/privateland/scene/interaction/CameraMove.h"

#include <algorithm>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/StructureCapsule.h"
#include "features/privateland/scene/geometry/ObjectViewSettingData.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/View.h"

namespace PrivateLand::Interaction {

namespace {

// The tiles of the first panel of the current capsule's land, none without.
std::optional<TilePanelRecord> LandPanel() {
  // Each lookup may come back empty, and the panel is returned by value, so the caller holds
  // nothing of the capsule or its settings.
  auto capsule = Data::PrivateLand::Main::CurrentCapsule();
  if (!capsule) return std::nullopt;
  auto root = capsule->GetObjectByObjectId(Data::PrivateLand::DataPlacementObject::kRootObjectId);
  if (!root) return std::nullopt;
  const auto settings = root->ObjectToolData();
  if (!settings || settings->TilePanels.empty()) return std::nullopt;
  return settings->TilePanels.front();
}

}  // namespace

void CameraMove::OnProcess() {
  View* view = View::Existing();
  ObjectView* root = View::EditingObject();
  // The distance is a divisor below, so zero must not get through.
  if (view == nullptr || root == nullptr || view->CameraDistance() <= 0.0f) return;
  const std::optional<TilePanelRecord> panel = LandPanel();
  engine::Transform* target = view->CameraViewingTransformTargetForEditing();
  if (!panel || target == nullptr) return;
  // A larger distance gives a smaller divisor and so a longer step: at distance 20 the divisor is
  // 400 / 20 = 20, and a finger step of 40 moves the point 2 units.
  const float speed = kSpeedScale / view->CameraDistance();
  const engine::Vector3 step(Touch().Delta.x / speed, 0.0f, Touch().Delta.y / speed);
  const engine::Vector3 pan = engine::Quaternion::Euler(0.0f, target->eulerAngles().y, 0.0f) * step;
  const engine::Vector3 centre = root->sceneObject()->transform()->position();
  const float halfWidth = static_cast<float>(panel->Size.x) * View::kTileSize * 0.5f;
  const float halfDepth = static_cast<float>(panel->Size.y) * View::kTileSize * 0.5f;
  engine::Vector3 look = view->CameraTargetLookupPosition() + pan;
  // The axes are clamped separately, so a pan that runs into one edge still slides along it.
  look.x = std::clamp(look.x, centre.x - halfWidth, centre.x + halfWidth);
  look.z = std::clamp(look.z, centre.z - halfDepth, centre.z + halfDepth);
  look.y = view->CameraTargetLookupPosition().y;
  view->SetCameraTargetLookupPosition(look);
}

}  // namespace PrivateLand::Interaction
