/*
 * Puts a full set of recording doubles in place of the client's services and lets a test ask what
 * was called. Install points the doubles at one shared log and provides them to the global face
 * slots; Uninstall empties the slots again, except the core's, which gets back what it held
 * before. Between the two the code under test runs, and Has, Count, Index and Only search the log,
 * whose order is the order of the calls. The slots are global, so only the set installed last is
 * in effect.
 */
#include "net/session/testing/RecordingServices.h"

#include <fmt/format.h>

#include "net/connector/records/shared_character.pb.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/testing/RecordingSessionPlatform.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingMiniGames.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWidgets.h"
#include "services/testing/RecordingWorld.h"
#include "services/testing/RecordingWorldMap.h"

namespace {
// The core provided before the first Install (the test program's default),
// put back by Uninstall.
ClientCoreFace* previousCore = nullptr;
// Shared by all RecordingServices objects, like previousCore: it tells whether previousCore
// already holds the core to put back.
bool installed = false;
}  // namespace

// Defined here, so that the many double headers are needed by this source alone and not by each
// test that includes the class header.
struct RecordingServices::Doubles {
  RecordingClientCore core;
  RecordingUIFramework ui;
  RecordingActors actors;
  RecordingCombat combat;
  RecordingInputCamera inputCamera;
  RecordingWorld world;
  RecordingActorPresentation presentation;
  RecordingWidgets widgets;
  RecordingHud hud;
  RecordingQuests quests;
  RecordingItems items;
  RecordingChat chat;
  RecordingGuildsParties parties;
  RecordingPvp pvp;
  RecordingServants servants;
  RecordingPrivateLand privateLand;
  RecordingMiniGames miniGames;
  RecordingDungeons dungeons;
  RecordingWorldMap worldMap;
  RecordingTutorials tutorials;
  RecordingSettings settings;
  RecordingSessionPlatform platform;
  RecordingStrings strings;
};

// The public members are initialised from the objects inside doubles_, so doubles_ has to be
// declared ahead of them in the class: members are initialised in the order of declaration,
// whatever the order written here.
RecordingServices::RecordingServices()
    : doubles_(std::make_unique<Doubles>()),
      core(doubles_->core),
      ui(doubles_->ui),
      actors(doubles_->actors),
      combat(doubles_->combat),
      inputCamera(doubles_->inputCamera),
      world(doubles_->world),
      presentation(doubles_->presentation),
      widgets(doubles_->widgets),
      hud(doubles_->hud),
      quests(doubles_->quests),
      items(doubles_->items),
      chat(doubles_->chat),
      parties(doubles_->parties),
      pvp(doubles_->pvp),
      servants(doubles_->servants),
      privateLand(doubles_->privateLand),
      miniGames(doubles_->miniGames),
      dungeons(doubles_->dungeons),
      worldMap(doubles_->worldMap),
      tutorials(doubles_->tutorials),
      settings(doubles_->settings),
      platform(doubles_->platform),
      strings(doubles_->strings) {}

// Defined here because unique_ptr needs the complete Doubles type to delete it. It doesn't empty
// the slots, so call Uninstall before the object goes away.
RecordingServices::~RecordingServices() = default;

// The sinks and slots are given addresses inside this object, which must therefore stay alive and
// in place until Uninstall. Installing again is allowed and simply provides the doubles anew; the
// log is not cleared by it.
void RecordingServices::Install() {
  actors.sink = &log;
  ui.sink = &log;
  combat.sink = &log;
  inputCamera.sink = &log;
  FaceSlot<InputCameraFace>::Provide(&inputCamera);
  world.sink = &log;
  FaceSlot<WorldFace>::Provide(&world);
  FaceSlot<ActorsFace>::Provide(&actors);
  presentation.sink = &log;
  platform.sink = &log;
  widgets.sink = &log;
  hud.sink = &log;
  quests.sink = &log;
  items.sink = &log;
  chat.sink = &log;
  parties.sink = &log;
  pvp.sink = &log;
  servants.sink = &log;
  privateLand.sink = &log;
  miniGames.sink = &log;
  dungeons.sink = &log;
  worldMap.sink = &log;
  tutorials.sink = &log;
  settings.sink = &log;
  FaceSlot<CombatFace>::Provide(&combat);
  FaceSlot<ActorPresentationFace>::Provide(&presentation);
  core.sink = &log;
  // Must come before the core is provided below, and only on the first Install. On a second one
  // the slot already holds a double, and saving that would lose the real previous core, so
  // Uninstall would put back a double.
  if (!installed) previousCore = FaceSlot<ClientCoreFace>::Provided();
  installed = true;
  FaceSlot<ClientCoreFace>::Provide(&core);
  FaceSlot<PlatformFace>::Provide(&platform);
  FaceSlot<ServantsFace>::Provide(&servants);
  FaceSlot<StringsFace>::Provide(&strings);
  FaceSlot<UIFrameworkFace>::Provide(&ui);
  FaceSlot<WidgetsFace>::Provide(&widgets);
  FaceSlot<HudFace>::Provide(&hud);
  FaceSlot<QuestsFace>::Provide(&quests);
  FaceSlot<ItemsFace>::Provide(&items);
  FaceSlot<ChatFace>::Provide(&chat);
  FaceSlot<GuildsPartiesFace>::Provide(&parties);
  FaceSlot<PvpFace>::Provide(&pvp);
  FaceSlot<PrivateLandFace>::Provide(&privateLand);
  FaceSlot<MiniGamesFace>::Provide(&miniGames);
  FaceSlot<DungeonsFace>::Provide(&dungeons);
  FaceSlot<WorldMapFace>::Provide(&worldMap);
  FaceSlot<TutorialsFace>::Provide(&tutorials);
  FaceSlot<SettingsFace>::Provide(&settings);
}

// Meant to follow an Install, since the core slot receives whatever previousCore holds, which is
// null if nothing was ever installed. The other slots become null and not their earlier content,
// so a face provided before Install has to be provided again.
void RecordingServices::Uninstall() {
  FaceSlot<ClientCoreFace>::Provide(previousCore);
  // Lets the next Install save the core afresh.
  installed = false;
  FaceSlot<ActorsFace>::Provide(nullptr);
  FaceSlot<ActorPresentationFace>::Provide(nullptr);
  FaceSlot<InputCameraFace>::Provide(nullptr);
  FaceSlot<WorldFace>::Provide(nullptr);
  FaceSlot<CombatFace>::Provide(nullptr);
  FaceSlot<PlatformFace>::Provide(nullptr);
  FaceSlot<ServantsFace>::Provide(nullptr);
  FaceSlot<StringsFace>::Provide(nullptr);
  FaceSlot<UIFrameworkFace>::Provide(nullptr);
  FaceSlot<WidgetsFace>::Provide(nullptr);
  FaceSlot<HudFace>::Provide(nullptr);
  FaceSlot<QuestsFace>::Provide(nullptr);
  FaceSlot<ItemsFace>::Provide(nullptr);
  FaceSlot<ChatFace>::Provide(nullptr);
  FaceSlot<GuildsPartiesFace>::Provide(nullptr);
  FaceSlot<PvpFace>::Provide(nullptr);
  FaceSlot<PrivateLandFace>::Provide(nullptr);
  FaceSlot<MiniGamesFace>::Provide(nullptr);
  FaceSlot<DungeonsFace>::Provide(nullptr);
  FaceSlot<WorldMapFace>::Provide(nullptr);
  FaceSlot<TutorialsFace>::Provide(nullptr);
  FaceSlot<SettingsFace>::Provide(nullptr);
}

// Compares whole entries, unlike the three searches below, which match by prefix.
bool RecordingServices::Has(std::string_view entry) const {
  for (const std::string& e : log) {
    if (e == entry) return true;
  }
  return false;
}

std::size_t RecordingServices::Count(std::string_view prefix) const {
  std::size_t n = 0;
  // starts_with gives a bool that adds 1 or 0. An empty prefix matches every entry, so it counts
  // the whole log.
  for (const std::string& e : log) n += e.starts_with(prefix);
  return n;
}

// The search includes the position from, and a negative from counts as 0. With the log "open",
// "close", "open", Index("open", 1) gives 2. To find the next match, pass the last result plus
// one, but check for -1 first: -1 plus one is 0 and would start over from the beginning.
int RecordingServices::Index(std::string_view prefix, int from) const {
  for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < log.size(); ++i) {
    if (log[i].starts_with(prefix)) return static_cast<int>(i);
  }
  return -1;
}

// Keeps the order of the log, not that of the prefixes, so a test can compare the sequence of a
// few kinds of calls and ignore the rest. An empty list of prefixes selects nothing.
std::vector<std::string> RecordingServices::Only(const std::vector<std::string>& prefixes) const {
  std::vector<std::string> out;
  for (const std::string& e : log) {
    for (const std::string& p : prefixes) {
      if (e.starts_with(p)) {
        out.push_back(e);
        // One match is enough. Without this an entry "ui.open" would be listed twice for the
        // prefixes "ui" and "ui.o".
        break;
      }
    }
  }
  return out;
}
