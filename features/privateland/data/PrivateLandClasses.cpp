/*
 * Hooks the private land into the session in two separate steps: the observer classes go into the
 * registry the caller passes, the reply modules into the process-wide network main. Code that
 * reads a target, such as Main, depends on the first step; requests that await a housing answer
 * depend on the second.
 */
#include "features/privateland/data/PrivateLandClasses.h"

#include "features/privateland/data/ReturnPrivateLandAction.h"
#include "features/privateland/data/ReturnPrivateLandInformation.h"
#include "features/privateland/data/ReturnPrivateLandManagement.h"
#include "features/privateland/data/SourcePCControl.h"
#include "features/privateland/data/SourcePrivateLandInformation.h"
#include "features/privateland/data/TargetInformation.h"
#include "features/privateland/data/TargetPlacementControl.h"
#include "features/privateland/data/TargetPrivateLandCapsules.h"
#include "net/session/NetworkMain.h"
#include "net/session/model/DataObserverRegistry.h"

using namespace Data::PrivateLand;

// Main reads TargetPrivateLandCapsules and TargetInformation through their static Get and answers
// with empty values when that gives null. A new source or target of the private land needs its own
// entry in this chain.
void PrivateLandClasses::AddDataObserverClasses(Core::DataObserver::DataObserverRegistry& registry) {
  registry.AddSource<SourcePrivateLandCapsule>()
      .AddSource<SourcePrivateLandInformation>()
      .AddSource<Data::PCControl::SourcePCControl>()
      .AddSource<Data::PCControl::SourcePrivateLandState>()
      .AddSource<SourcePrivateLandObjectCreate>()
      .AddSource<SourcePrivateLandObjectSelect>()
      .AddSource<SourcePrivateLandObjectRemoveAll>()
      .AddSource<SourcePrivateLandObjectBookmark>()
      .AddSource<SourcePlacementObjecChange>()
      .AddTarget<TargetPrivateLandCapsules>()
      .AddTarget<TargetInformation>()
      .AddTarget<TargetPlacementControl>();
}

// These modules belong to the process, not to a registry, hence the separate method without an
// argument.
void PrivateLandClasses::RegisterModules() {
  Network::Main::RegisterOnce<Network::PrivateLand::ReturnPrivateLandAction>();
  Network::Main::RegisterOnce<Network::PrivateLand::ReturnPrivateLandInformation>();
  Network::Main::RegisterOnce<Network::PrivateLand::ReturnPrivateLandManagement>();
}
