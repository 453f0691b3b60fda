/*
 * Moves the selected object to a target tile without player input. OnProcess waits for a
 * selection, publishes one rounded in-between tile per frame through TutorialMoves, then publishes
 * the exact target and ends the edit step. Set must supply time and target before the routine
 * runs.
 */
#include "features/privateland/scene/interaction/SelectObjectMoveTile.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/scene/geometry/TileRounding.h"
#include "features/privateland/scene/interaction/TutorialMoves.h"

namespace Shortcut::PrivateLand {

using ::PrivateLand::Interaction::TutorialMoves;

SelectObjectMoveTile& SelectObjectMoveTile::Set(int time, int x, int y, int z) {
  value().Time = time;
  value().TargetX = x;
  value().TargetY = y;
  value().TargetZ = z;
  return *this;
}

engine::Routine SelectObjectMoveTile::OnProcess() {
  float timeout = kWaitSeconds;
  while (TutorialMoves::SelectedObjectId() == 0) {
    if (timeout <= 0.0f) {
      TutorialMoves::EndEditStep();
      co_return;
    }
    timeout -= engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  const engine::Vector3Int target(value().TargetX, value().TargetY, value().TargetZ);
  const float total = static_cast<float>(value().Time);
  float left = total;
  // A time of 0 skips the loop, which also avoids dividing by zero; the object then jumps straight
  // to the target.
  while (left > 0.0f) {
    left -= engine::Time::deltaTime();
    const auto& selected = Data::PrivateLand::Main::SelectPlacement();
    if (!selected) break;
    // With total 2 and left 1.5, t is 0.25, so a step from 4 towards 8 gives 5. The last frame can
    // push left below 0, hence the clamp.
    const float t = std::clamp(1.0f - left / total, 0.0f, 1.0f);
    const engine::Vector3Int from = selected->LocalTilePosition;
    const std::function<int(int, int)> step = [t](int a, int b) {
      return ::PrivateLand::TileRounding::ToInt(static_cast<double>(a) + (static_cast<double>(b) - a) * t);
    };
    TutorialMoves::MoveSelected({step(from.x, target.x), step(from.y, target.y), step(from.z, target.z)}, 0);
    co_await engine::NextFrame();
  }
  TutorialMoves::MoveSelected(target, 0);
  TutorialMoves::EndEditStep();
}

}  // namespace Shortcut::PrivateLand
