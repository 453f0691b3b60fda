/*
 * Registers the maze's two sources and two targets, for entry state and run state, on the registry
 * passed in; installing that registry is left to the caller.
 */
#include "features/dungeons/maze/InstantMazeClasses.h"

#include "features/dungeons/maze/TargetDungeonInfo.h"
#include "features/dungeons/maze/TargetEntryInfo.h"
#include "net/session/model/DataObserverRegistry.h"

void InstantMazeClasses::AddDataObserverClasses(Core::DataObserver::DataObserverRegistry& registry) {
  using namespace Data::InstantMaze;
  registry.AddSource<EntryInfo::SourceEntryInfo>()
      .AddSource<DungeonInfo::SourceDungeonInfo>()
      .AddTarget<EntryInfo::TargetEntryInfo>()
      .AddTarget<DungeonInfo::TargetDungeonInfo>();
}
