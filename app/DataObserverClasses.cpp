/*
 * Puts the client's own data observer registry in place for the lifetime of one object. The
 * constructor saves the registry it finds, installs the one from Make and resets the observer; the
 * destructor resets the observer again before the saved registry returns. Both rely on the same
 * order: install first, then reset, because the reset works from the registry installed at that
 * moment.
 */
#include "app/DataObserverClasses.h"

#include "net/session/model/DataObserver.h"
#include "net/session/model/DataObserverRegistry.h"
#include "features/cashshop/MirelCashShop.h"
#include "features/collections/book/PictorialBookClasses.h"
#include "features/dungeons/maze/InstantMazeClasses.h"
#include "features/tutorials/MirelTutorials.h"
#include "features/worldmap/MirelWorldMap.h"
#include "features/servants/MirelServants.h"
#include "features/privateland/MirelPrivateLand.h"
#include "ui/hud/menu/MirelHudMenu.h"
#include "ui/widgets/rewards/SourceRewardExchangeItem.h"
#include "ui/widgets/rewards/SourceRewardItem.h"
#include "ui/widgets/rewards/TargetRewardItem.h"

using Core::DataObserver::DataObserver;
using Core::DataObserver::DataObserverRegistry;

// The initializer list runs before the body, so previous_ holds the registry from before
// Install(Make()). Loading it any later would save the client's own registry.
DataObserverClasses::DataObserverClasses() : previous_(DataObserverRegistry::Load()) {
  DataObserverRegistry::Install(Make());
  DataObserver::Reset();
}

DataObserverClasses::~DataObserverClasses() {
  // An empty registry drops the registrations without the missing-resource
  // error; then the earlier one (none in the product) is back.
  DataObserverRegistry::Install(previous_ ? previous_ : std::make_shared<DataObserverRegistry>());
  // With previous_ null, this reset sees the empty registry, and the null goes in only afterwards.
  DataObserver::Reset();
  DataObserverRegistry::Install(previous_);
}

std::shared_ptr<DataObserverRegistry> DataObserverClasses::Make() {
  using namespace Data::RewardItem;
  auto registry = std::make_shared<DataObserverRegistry>();
  registry->AddSource<SourceRewardItem>().AddSource<SourceRewardExchangeItem>().AddTarget<TargetRewardItem>();
  MirelHudMenu::AddDataObserverClasses(*registry);
  MirelWorldMap::AddDataObserverClasses(*registry);
  MirelTutorials::AddDataObserverClasses(*registry);
  MirelServants::AddDataObserverClasses(*registry);
  PictorialBookClasses::AddDataObserverClasses(*registry);
  MirelPrivateLand::AddDataObserverClasses(*registry);
  InstantMazeClasses::AddDataObserverClasses(*registry);
  MirelCashShop::AddDataObserverClasses(*registry);
  return registry;
}
