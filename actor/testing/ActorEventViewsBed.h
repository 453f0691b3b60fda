#pragma once

#include <memory>

#include "actor/testing/ActorEventQueueBed.h"
#include "services/ActorPresentationFace.h"
#include "services/ChatFace.h"
#include "services/CombatFace.h"
#include "services/FaceSlot.h"
#include "services/HudFace.h"
#include "services/ItemsFace.h"
#include "services/PvpFace.h"
#include "services/QuestsFace.h"
#include "services/TutorialsFace.h"
#include "services/UIFrameworkFace.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingUIFramework.h"

namespace actortest {

// The commands that end in other subsystems' views and managers: the event
// queue's field with the item rows of a skin, a sword and a ring and the
// doubles of the faces those commands reach.
class ActorEventViews : public ActorEventQueue {
 protected:
  static constexpr int kSkinKey = 700, kSwordKey = 701, kRingKey = 702, kClubKey = 703;
  void AddTables(tablebuilder::FixtureTables& t) override;
  void Run(MirelActor& actor, std::shared_ptr<MirelActorEvent> e);

  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
};

}  // namespace actortest
