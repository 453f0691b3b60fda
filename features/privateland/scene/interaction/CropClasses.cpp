/*
 * Registers the sources and targets of the land's actors, crops and working objects with a data
 * observer registry in one chained call. TargetPrivateLandActor, added here, is the target that
 * ComponentUsingActor subscribes to and takes its records from.
 */
#include "features/privateland/scene/interaction/CropClasses.h"

#include "features/privateland/scene/interaction/SourcePC.h"
#include "features/privateland/scene/interaction/TargetCrop.h"
#include "features/privateland/scene/interaction/TargetPrivateLandActor.h"
#include "features/privateland/scene/interaction/TargetWorkingObjects.h"
#include "net/session/model/DataObserverRegistry.h"

namespace Data::PC {

void CropClasses::AddDataObserverClasses(Core::DataObserver::DataObserverRegistry& registry) {
  registry.AddSource<SourcePC>()
      .AddSource<SourcePrivateLandActor>()
      .AddSource<SourceCrop>()
      .AddSource<SourceGaugeTime>()
      .AddSource<SourceRemainTime>()
      .AddSource<SourceGameMachine>()
      .AddTarget<TargetPrivateLandActor>()
      .AddTarget<TargetCrop>()
      .AddTarget<TargetWorkingObjects>();
}

}  // namespace Data::PC
