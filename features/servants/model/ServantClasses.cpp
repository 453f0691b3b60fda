/*
 * Wires the servant feature into a session in two parts: one hands its sources, targets and
 * listener to a data observer registry, the other registers its reply modules with the network.
 * The two belong together, because the reply modules write into sources registered here. A new
 * reply that fills a new source therefore needs an entry in both functions.
 */
#include "features/servants/model/ServantClasses.h"

#include "features/servants/model/ListenerTargetRevive.h"
#include "features/servants/model/ReturnLevelUp.h"
#include "features/servants/model/ReturnNicknameChange.h"
#include "features/servants/model/ReturnPurchase.h"
#include "features/servants/model/ReturnRankUp.h"
#include "features/servants/model/ReturnRevive.h"
#include "features/servants/model/ReturnServantCure.h"
#include "features/servants/model/ReturnServantItem.h"
#include "features/servants/model/ReturnServantList.h"
#include "features/servants/model/ReturnServantSkillLevelup.h"
#include "features/servants/model/ReturnServantSkinPurchase.h"
#include "features/servants/model/ReturnServantSommon.h"
#include "features/servants/model/ReturnServantState.h"
#include "features/servants/model/SourceServantSkillLevelUp.h"
#include "features/servants/model/SourceServantSkillSelect.h"
#include "features/servants/model/SourceSkill.h"
#include "features/servants/model/TargetInformation.h"
#include "features/servants/model/TargetRevive.h"
#include "features/servants/model/TargetSkill.h"
#include "net/session/NetworkMain.h"
#include "net/session/model/DataObserverRegistry.h"

using namespace Data::Servant;

// SourceServantSelect is filled by two replies, the servant details and the skin purchase, yet is
// added once. TargetSkill needs its qualified name because the using directive covers
// Data::Servant and not Data::Skill.
void ServantClasses::AddDataObserverClasses(Core::DataObserver::DataObserverRegistry& registry) {
  registry.AddSource<SourceServantList>()
      .AddSource<SourceServantBook>()
      .AddSource<SourceServantOwned>()
      .AddSource<SourceServantSoulstone>()
      .AddSource<SourceServantSelect>()
      .AddSource<SourceLevelUp>()
      .AddSource<SourceRankUp>()
      .AddSource<SourceRevive>()
      .AddSource<SourceNicknameChange>()
      .AddSource<SourceSkill>()
      .AddSource<SourceServantSkillLevelUp>()
      .AddSource<SourceServantSkillSelect>()
      .AddTarget<TargetInformation>()
      .AddTarget<Data::Skill::TargetSkill>()
      .AddTarget<TargetRevive>()
      .AddListener<ListenerTargetRevive>();
}

// Main's senders go through these same types, SendRankUp through ReturnRankUp for example, so a
// module that gains a sender there belongs in this list too.
void ServantClasses::RegisterModules() {
  using namespace Network::Servant;
  Network::Main::RegisterOnce<ReturnServantList>();
  Network::Main::RegisterOnce<ReturnServantState>();
  Network::Main::RegisterOnce<ReturnServantSommon>();
  Network::Main::RegisterOnce<ReturnLevelUp>();
  Network::Main::RegisterOnce<ReturnRankUp>();
  Network::Main::RegisterOnce<ReturnServantSkillLevelup>();
  Network::Main::RegisterOnce<ReturnRevive>();
  Network::Main::RegisterOnce<ReturnServantCure>();
  Network::Main::RegisterOnce<ReturnServantItem>();
  Network::Main::RegisterOnce<ReturnNicknameChange>();
  Network::Main::RegisterOnce<ReturnPurchase>();
  Network::Main::RegisterOnce<ReturnServantSkinPurchase>();
}
