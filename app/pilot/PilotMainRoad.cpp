/*
 * Builds the full list of the pilot's steps, in the order in which PilotRoad walks them. Each call
 * makes new steps, owned by the returned list, so two roads share no step. Where a step needs
 * something from another feature, it is handed in here as a function or a ready-made step.
 * PilotRoad::Choose can thin the list out afterwards but does not reorder it. PilotRoad_test.cpp
 * compares the names with an exact list, so adding, moving or renaming a step means changing that
 * list too.
 */
#include "app/pilot/PilotMainRoad.h"

#include <memory>
#include <utility>

#include "app/pilot/PilotKillStep.h"
#include "app/pilot/PilotSelectStep.h"
#include "combat/PilotFightStep.h"
#include "core/lobby/PilotGameStartStep.h"
#include "core/login/PilotSignInStep.h"
#include "core/login/PilotStartStep.h"
#include "features/cashshop/PilotCashShopStep.h"
#include "features/cashshop/ingame/PilotInGameShopStep.h"
#include "features/chat/PilotChatStep.h"
#include "features/chat/panel/PilotChatPanelStep.h"
#include "features/chat/post/PilotPostBoxStep.h"
#include "features/collections/PilotCollectionStep.h"
#include "features/collections/book/PilotPictorialStep.h"
#include "features/collections/constellation/PilotConstellationStep.h"
#include "features/collections/stamp/PilotStampStep.h"
#include "features/dungeons/PilotDungeonStep.h"
#include "features/dungeons/PilotInstantDungeonStep.h"
#include "features/dungeons/PilotMazeStep.h"
#include "features/enchant/PilotCraftStep.h"
#include "features/enchant/PilotEnchantStep.h"
#include "features/exchange/PilotExchangeStep.h"
#include "features/guilds/PilotGuildStep.h"
#include "features/items/PilotEquipOffer.h"
#include "features/items/PilotEquipStep.h"
#include "features/items/PilotInventoryStep.h"
#include "features/items/PilotPotionStep.h"
#include "features/minigames/PilotArcadeStep.h"
#include "features/minigames/PilotRouletteStep.h"
#include "features/minigames/photo/PilotPhotoStep.h"
#include "features/party/PilotPartyBoardStep.h"
#include "features/party/PilotPartyStep.h"
#include "features/privateland/PilotPrivateLandStep.h"
#include "features/pvp/PilotAllianceStep.h"
#include "features/pvp/PilotPvpStep.h"
#include "features/quests/PilotHandInStep.h"
#include "features/quests/PilotNpcMenu.h"
#include "features/quests/PilotTalkStep.h"
#include "features/rankings/PilotRankingStep.h"
#include "features/servants/PilotServantChoice.h"
#include "features/servants/PilotServantStep.h"
#include "features/servants/PilotSummonStoneStep.h"
#include "features/tooltips/PilotTooltipStep.h"
#include "features/tutorials/PilotDirecting.h"
#include "features/tutorials/PilotTutorialStep.h"
#include "features/worldmap/PilotWorldMapStep.h"
#include "input/PilotPlayStartStep.h"
#include "input/PilotWalkStep.h"
#include "launcher/PilotDownloadStep.h"
#include "world/portal/PilotPortalDoor.h"
#include "world/portal/PilotPortalStep.h"

PilotRoad::Steps PilotMainRoad::Steps(const std::string& accountId) {
  // Step names work as keys: Choose keeps steps by name and the road labels its captures with
  // them. Two steps of one name would be kept or dropped together and would share a capture name.
  PilotRoad::Steps steps;
  steps.push_back(std::make_unique<PilotDownloadStep>());
  steps.push_back(std::make_unique<PilotSignInStep>(accountId));
  steps.push_back(std::make_unique<PilotStartStep>());
  steps.push_back(std::make_unique<PilotGameStartStep>());
  steps.push_back(std::make_unique<PilotPlayStartStep>());
  steps.push_back(std::make_unique<PilotTutorialStep>());
  steps.push_back(std::make_unique<PilotChatStep>());
  steps.push_back(std::make_unique<PilotChatPanelStep>());
  steps.push_back(std::make_unique<PilotWalkStep>());
  steps.push_back(std::make_unique<PilotTalkStep>());
  steps.push_back(std::make_unique<PilotFightStep>());
  // Takes the living target the player already has, else asks PilotFightStep for the nearest
  // monster, so it can still find one when the fight step was not chosen. Its twenty-second limit
  // starts once it has a monster; before play it just keeps waiting.
  steps.push_back(std::make_unique<PilotKillStep>());
  // The reward's equipment offer came up beside the panel: the player closes
  // it rather than leave it over the next screens.
  steps.push_back(std::make_unique<PilotHandInStep>(&PilotEquipOffer::Close));
  steps.push_back(std::make_unique<PilotTooltipStep>());
  steps.push_back(std::make_unique<PilotInventoryStep>());
  steps.push_back(std::make_unique<PilotEquipStep>());
  steps.push_back(std::make_unique<PilotEnchantStep>());
  steps.push_back(std::make_unique<PilotCraftStep>());
  steps.push_back(std::make_unique<PilotPotionStep>());
  steps.push_back(std::make_unique<PilotPostBoxStep>());
  steps.push_back(std::make_unique<PilotPartyStep>());
  steps.push_back(std::make_unique<PilotGuildStep>());
  steps.push_back(std::make_unique<PilotExchangeStep>());
  steps.push_back(std::make_unique<PilotCashShopStep>());
  steps.push_back(std::make_unique<PilotInGameShopStep>());
  steps.push_back(std::make_unique<PilotServantStep>());
  steps.push_back(std::make_unique<PilotCollectionStep>());
  steps.push_back(std::make_unique<PilotPictorialStep>());
  steps.push_back(std::make_unique<PilotConstellationStep>());
  steps.push_back(std::make_unique<PilotStampStep>());
  // The party board step belongs to the dungeon step and is not on the road itself: Choose does
  // not see it, and the PilotRoad constructor sets the capture sink on the dungeon step, not on
  // this one.
  steps.push_back(std::make_unique<PilotDungeonStep>(std::make_unique<PilotPartyBoardStep>()));
  // A factory rather than a finished step: a kill step keeps its target, its deadline and its dead
  // flag and never resets them, so one object serves one fight.
  steps.push_back(std::make_unique<PilotInstantDungeonStep>([] { return std::make_unique<PilotKillStep>(); }));
  // The shared_ptr keeps the lambda copyable, which a captured unique_ptr would not, and all
  // copies advance the same PilotServantChoice.
  steps.push_back(std::make_unique<PilotMazeStep>(
      [choice = std::make_shared<PilotServantChoice>()](const PilotMazeStep::Fits& fits) { return choice->Advance(fits); },
      &PilotServantChoice::PanelShows));
  steps.push_back(std::make_unique<PilotPvpStep>());
  steps.push_back(std::make_unique<PilotAllianceStep>());
  steps.push_back(std::make_unique<PilotRankingStep>());
  auto worldMap = std::make_unique<PilotWorldMapStep>();
  const PilotWorldMapStep* walk = worldMap.get();
  steps.push_back(std::move(worldMap));
  steps.push_back(std::make_unique<PilotPortalStep>([walk] { return walk->WalkedFrom(); }));
  steps.push_back(std::make_unique<PilotPrivateLandStep>());
  steps.push_back(std::make_unique<PilotSummonStoneStep>());
  steps.push_back(std::make_unique<PilotRouletteStep>(&PilotNpcMenu::ButtonOf));
  steps.push_back(std::make_unique<PilotArcadeStep>(&PilotPortalDoor::Enter, &PilotDirecting::TouchAway));
  steps.push_back(std::make_unique<PilotPhotoStep>());
  // Stays last, since it goes back to the character select. A kill step placed after it, for one,
  // would answer Going for as long as PilotField::InPlay() is false.
  steps.push_back(std::make_unique<PilotSelectStep>());
  return steps;
}
