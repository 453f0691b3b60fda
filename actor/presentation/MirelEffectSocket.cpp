/*
 * Tries the socket names from type 1 upwards; a name without an object leaves its slot as it was,
 * so earlier entries stay until ClearSocket.
 */
#include "actor/presentation/MirelEffectSocket.h"

#include "engine/core/SceneObject.h"
#include "util/MirelUtil.h"

void MirelEffectSocket::ApplySocket() {
  for (int type = 1; type < BodySocketType::MAX; ++type) {
    const std::string_view name = BodySocketType::SOCKET_NAMES()[static_cast<std::size_t>(type)];
    if (engine::SceneObject* found = MirelUtil::FindChildSceneObjectByName(transform(), name)) {
      SetSocketTransform(type, found->transform());
    }
  }
}
