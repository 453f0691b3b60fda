// The data observer scope the book's tests share.
#include "features/collections/book/PictorialBookObserverScope.h"

#include "features/collections/book/PictorialBookClasses.h"
#include "net/session/model/DataObserver.h"
#include "net/session/model/DataObserverRegistry.h"
#include "ui/hud/menu/MirelHudMenu.h"

using Core::DataObserver::DataObserver;
using Core::DataObserver::DataObserverRegistry;

// The registry in force is loaded in the initializer list, before the body installs its
// replacement, so the destructor still has it to put back.
PictorialBookObserverScope::PictorialBookObserverScope() : previous_(DataObserverRegistry::Load()) {
  auto registry = std::make_shared<DataObserverRegistry>();
  MirelHudMenu::AddDataObserverClasses(*registry);
  PictorialBookClasses::AddDataObserverClasses(*registry);
  DataObserverRegistry::Install(registry);
  DataObserver::Reset();
}

// An empty registry is installed for the reset, so that Reset runs with none of the scope's
// classes registered; the earlier registry returns only after that.
PictorialBookObserverScope::~PictorialBookObserverScope() {
  DataObserverRegistry::Install(std::make_shared<DataObserverRegistry>());
  DataObserver::Reset();
  DataObserverRegistry::Install(previous_);
}
