/*
 * Holds the one shared loading switch and puts it back to its default, forced synchronous loading,
 * whenever the engine's reset handlers run.
 */
#include "actor/MirelActorSpawnContext.h"

#include "engine/core/Engine.h"
#include "services/ClientCoreFace.h"

MirelActorSpawnContext& MirelActorSpawnContext::getDefault() {
  static MirelActorSpawnContext context;
  static const int reset = engine::Engine::AddResetHandler([] { context = MirelActorSpawnContext{}; });
  (void)reset;
  return context;
}

bool MirelActorSpawnContext::IsCanForceSyncLoad() const {
  return IsForceSyncLoadMode && ClientCoreFace::Get().IsLoadingScreenShowing();
}
