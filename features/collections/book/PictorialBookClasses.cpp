/*
 * Announces the book's data classes and network modules to the systems that run them. The sources
 * and targets go into the registry passed in, and the handlers for list and action replies go to
 * the network main.
 */
#include "features/collections/book/PictorialBookClasses.h"

#include "features/collections/book/ReturnPictorialBookAction.h"
#include "features/collections/book/ReturnPictorialBookList.h"
#include "features/collections/book/TargetPictorialBook.h"
#include "features/collections/book/TargetPictorialItem.h"
#include "features/collections/book/TargetPictorialServant.h"
#include "net/session/NetworkMain.h"
#include "net/session/model/DataObserverRegistry.h"

using namespace Data::PictorialBook;

void PictorialBookClasses::AddDataObserverClasses(Core::DataObserver::DataObserverRegistry& registry) {
  registry.AddSource<SourceCategoryProgress>()
      .AddSource<SourcePictorialItemSet>()
      .AddSource<SourceServantSet>()
      .AddSource<SourceServantSkinSet>()
      .AddSource<SourceServantUpdate>()
      .AddTarget<TargetPictorialBook>()
      .AddTarget<TargetPictorialItem>()
      .AddTarget<TargetPictorialServant>();
}

void PictorialBookClasses::RegisterModules() {
  // RegisterOnce is used for both modules, since a reply handled twice would apply its changes
  // twice.
  Network::Main::RegisterOnce<Network::Pictorial::ReturnPictorialBookList>();
  Network::Main::RegisterOnce<Network::Pictorial::ReturnPictorialBookAction>();
}
