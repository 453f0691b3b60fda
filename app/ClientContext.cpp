#include "app/ClientContext.h"

#include <string>

#include "actor/MirelActors.h"
#include "actor/presentation/MirelActorPresentation.h"
#include "actor/state/MirelActorStates.h"
#include "app/DataObserverClasses.h"
#include "app/SystemPopupViews.h"
#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "services/SceneLifecycle.h"
#include "core/create/MirelSelectCharacterScene.h"
#include "core/lobby/UILobbyMain.h"
#include "core/login/MirelLoginScene.h"
#include "core/play/MirelPlayScene.h"
#include "core/play/PlaySessionServices.h"
#include "services/ClientCoreFace.h"
#include "net/session/MirelSessionSettings.h"
#include "platform/PlatformServices.h"
#include "services/PlatformFace.h"
#include "world/WorldServices.h"
#include "input/MirelInputCamera.h"
#include "services/InputCameraFace.h"
#include "services/SettingsFace.h"
#include "settings/MirelSettingServices.h"
#include "services/WidgetsFace.h"
#include "ui/widgets/MirelWidgets.h"
#include "services/HudFace.h"
#include "ui/hud/MirelHud.h"
#include "assets/MirelAddressablesServiceImpl.h"
#include "combat/MirelCombat.h"
#include "features/items/MirelItems.h"
#include "features/worldmap/MirelWorldMap.h"
#include "features/chat/MirelChat.h"
#include "services/ChatFace.h"
#include "features/party/MirelGuildsParties.h"
#include "services/GuildsPartiesFace.h"
#include "features/exchange/MirelExchange.h"
#include "features/cashshop/MirelCashShop.h"
#include "services/CashShopFace.h"
#include "services/ExchangeFace.h"
#include "features/servants/MirelServants.h"
#include "features/collections/MirelCollections.h"
#include "services/CollectionsFace.h"
#include "services/ServantsFace.h"
#include "features/dungeons/MirelDungeons.h"
#include "features/pvp/MirelPvp.h"
#include "services/PvpFace.h"
#include "services/DungeonsFace.h"
#include "features/privateland/MirelPrivateLand.h"
#include "services/PrivateLandFace.h"
#include "features/minigames/MirelMiniGames.h"
#include "services/MiniGamesFace.h"
#include "features/enchant/MirelCrafting.h"
#include "services/CraftingFace.h"
#include "features/quests/MirelQuests.h"
#include "features/tutorials/MirelTutorials.h"
#include "features/tooltips/MirelTooltips.h"
#include "services/CombatFace.h"
#include "services/ItemsFace.h"
#include "services/QuestsFace.h"
#include "services/TutorialsFace.h"
#include "services/WorldMapFace.h"
#include "services/TooltipsFace.h"
#include "data/rows/ContentRows.h"
#include "net/connector/DEZConnectorFacade.h"
#include "data/rows/SkillRows.h"
#include "ui/framework/UISystemPopups.h"
#include "data/strings/GameStringLookup.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "services/ActorPresentationFace.h"
#include "services/ActorsFace.h"
#include "services/FaceRegistry.h"
#include "services/FaceSlot.h"
#include "services/WorldFace.h"

// The implementations of the subsystems and the faces they fill.
struct ClientContext::Parts {
  GameStringLookup strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  DEZConnectorFacade connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  SkillRows skillRows;
  ScopedFace<SkillRowsFace> skillRowsFace{&skillRows};
  ContentRows contentRows;
  ScopedFace<ContentRowsFace> contentRowsFace{&contentRows};
  MirelAddressablesServiceImpl assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  UISystemPopups uiFramework;
  ScopedFace<UIFrameworkFace> uiFrameworkFace{&uiFramework};

  MirelActorStates actorStates;
  MirelActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  // The actors' models, plates, looks and effects.
  MirelActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  WorldServices world;
  ScopedFace<WorldFace> worldFace{&world};
  // The play input and the d-pad.
  MirelInputCamera input;
  ScopedFace<InputCameraFace> inputFace{&input};
  // The skill slots, skill use and aiming.
  MirelCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  // Items and inventory: the item model with its subscriptions and item requests, and the item cool times.
  MirelItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  // Enchanting, crafting, fusion and dyeing: the enchant state.
  MirelCrafting crafting;
  ScopedFace<CraftingFace> craftingFace{&crafting};
  // The item tooltips: the shared single and twin tooltips with their
  // holder, the tooltip controls of the item screens and the grids'
  // tooltip services.
  MirelTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  // Quests: the quest store with its requests and update pass, the quest texts, the marks over NPCs, the auto
  // quest and the quest directing.
  MirelQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  // The world map: its requests and answers (the walks and jumps to a destination among them) and the
  // player's move target.
  MirelWorldMap worldMap;
  ScopedFace<WorldMapFace> worldMapFace{&worldMap};
  // Chat: the chat manager with its queues, sending and receiving, and the slang filter.
  MirelChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  // Guilds and parties: the party manager with its state, commands, invitations, following and party board
  // requests.
  MirelGuildsParties guildsParties;
  ScopedFace<GuildsPartiesFace> guildsPartiesFace{&guildsParties};
  // Tutorials: the tutorial manager with its forced, guide and simple-guide tutorials, their targets and the
  // tutorial catalogue.
  MirelTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  // The exchange: the market's service with its searches, item actions, item information, lists and moves,
  // the exchange panel with its search and the private shops.
  MirelExchange exchange;
  ScopedFace<ExchangeFace> exchangeFace{&exchange};
  // The cash shop: the cash shop manager with its product lists and pages.
  MirelCashShop cashShop;
  ScopedFace<CashShopFace> cashShopFace{&cashShop};
  // Servants: the servant requests and model, and the servant screens.
  MirelServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  // Collections and character growth: the growth requests and the collection model with its requests.
  MirelCollections collections;
  ScopedFace<CollectionsFace> collectionsFace{&collections};
  // Dungeons: the instant dungeon manager with its requests and the dungeon groups.
  MirelDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};
  // PvP: the PK target, the PvP manager and the arena's requests.
  MirelPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
  // Private land: the housing data layer with its capsules, information, edit-mode selection and housing
  // requests.
  MirelPrivateLand privateLand;
  ScopedFace<PrivateLandFace> privateLandFace{&privateLand};
  // Mini-games: the face over the arcade engine and the ladder game.
  MirelMiniGames miniGames;
  ScopedFace<MiniGamesFace> miniGamesFace{&miniGames};

  PlatformServices platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  // The settings store, its quality levels and the device set-up.
  MirelSettingServices settings;
  ScopedFace<SettingsFace> settingsFace{&settings};
  // The data observer's classes: the reward panels' source and target.
  DataObserverClasses observerClasses;
  // The common widgets: the contents top bars, the country-and-language badge, the reward panels and the
  // model view.
  MirelWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  // The HUD: its panels, menus, messages and field views.
  MirelHud hud;
  ScopedFace<HudFace> hudFace{&hud};

  // The client core with the play scene's additions.
  PlaySessionServices core;
  ScopedFace<ClientCoreFace> coreFace{&core};
  // The main scene's two message-box views, built when it starts under its
  // canvas root; they live with the main scene, which stays loaded for the
  // whole run.
  SceneLifecycle::Subscription popupViews = SceneLifecycle::Listen(LifecycleScene::Main, {.start = [] {
    engine::SceneObject* parent = MirelMainScene::UIMainSceneCanvasRoot();
    MirelSceneBehaviour* mainScene = MirelHelper::mirelMainScene.Get();
    if (!parent && mainScene) parent = mainScene->sceneObject();
    SystemPopupViews::Install(parent);
  }});
};

ClientContext::ClientContext(const ClientScenes::Settings& settings) : parts_(std::make_unique<Parts>()) {
  ClientScenes::Register(settings);
  MirelSessionSettings::SetDevelopLoginEnabled(settings.developerOptions);
  MirelLoginScene::RegisterSceneBuilder();
  MirelSelectCharacterScene::RegisterSceneBuilder();
  UILobbyMain::RegisterContentBuilder();
  MirelPlayScene::RegisterSceneBuilder();

  LogUnprovidedFaces();
}

ClientContext::~ClientContext() {
  MirelSessionSettings::SetDevelopLoginEnabled(false);
  ClientScenes::Unregister();
  // A later run in the process registers its own lobby builder.
  MirelSelectCharacterScene::ClearContentBuilders();
}

void ClientContext::LogUnprovidedFaces() {
  const std::vector<FaceState> unprovided = FaceRegistry::Unprovided();
  for (const FaceState& face : unprovided) {
    engine::Log::Error("Services", "{} is built but the context does not provide it", face.name);
  }
  if (unprovided.empty()) engine::Log::Info("Services", "every face is filled by its subsystem");
}
