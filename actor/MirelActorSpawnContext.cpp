#include "actor/MirelActorSpawnContext.h"

#include "engine/core/Engine.h"
#include "util/ExitPopupService.h"

MirelActorSpawnContext& MirelActorSpawnContext::getDefault() {
  static MirelActorSpawnContext context;
  static const int reset = engine::Engine::AddResetHandler([] { context = MirelActorSpawnContext{}; });
  (void)reset;
  return context;
}

bool MirelActorSpawnContext::IsCanForceSyncLoad() const {
  ExitPopupService* core = ExitPopupService::Get();
  return IsForceSyncLoadMode && core && core->IsLoadingScreenShowing();
}
