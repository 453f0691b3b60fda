/*
 * Drives the assembled client against the local servers from sign-in to the lobby and into the
 * first fight, for main road tests to build on. The servers start before each test, while the
 * client starts only when a test asks for it, since its options come from the running servers.
 * Most steps act through the client's own screens and then pump frames until an effect shows,
 * because answers arrive some frames later. The remaining helpers read state without pumping: the
 * requests the field server recorded, fields in their text, and what the client shows at that
 * moment.
 */
#include "tests/mainroad/ClientMainRoadTest.h"

#include <cstdlib>
#include <memory>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "app/ClientHost.h"
#include "combat/MirelCombat.h"
#include "combat/skill/GameSkillSlot.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "combat/skill/MirelSkillSlotManager.h"
#include "combat/ui/hud/UISkillHUDPanel.h"
#include "core/MirelHelper.h"
#include "core/MirelPlayer.h"
#include "core/SceneLoader.h"
#include "core/lobby/UILobbyMain.h"
#include "core/login/MirelLoginScene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "features/enchant/list/UIEnchantInventoryControl.h"
#include "features/enchant/window/UIEnchantSystemPanel.h"
#include "features/items/grid/UICommonInvenItemPanel.h"
#include "features/tooltips/detail/UIItemDetailTooltipInvenPanel.h"
#include "features/tooltips/twin/UIItemDetailTwinTooltip.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "features/quests/hud/UIHUDQuest.h"
#include "features/quests/hud/UIHUDQuestMission.h"
#include "features/quests/hud/UIHUDQuestStory.h"
#include "net/connector/DEZConnector.h"
#include "platform/MirelAudioManager.h"
#include "services/ActorsFace.h"
#include "services/CombatFace.h"
#include "tests/support/LocalClientState.h"
#include "tools/devgateway/DevGateway.h"
#include "features/tooltips/detail/UIIconTextButton.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "tools/devfield/DevFieldServer.h"
#include "util/EngineEventExtensions.h"

ClientMainRoadTest::ClientMainRoadTest() = default;
ClientMainRoadTest::~ClientMainRoadTest() = default;

void ClientMainRoadTest::SetUp() {
  LocalClientState::Reset();
  std::string error;
  ASSERT_TRUE(servers_.Start(&error)) << error;
}

// Kept apart from SetUp so that a test can choose its developer options first. A fatal failure
// here returns only from this method, so a caller has to check for it, as SignInToTheLobby does.
void ClientMainRoadTest::StartClient(const std::string& developer) {
  // Only the presence of MAINROAD_LOG counts, not its value: when it is set the client logs from
  // Info, otherwise from Warning.
  host_ = std::make_unique<ClientHost>(servers_.ClientOptions(
      developer, std::getenv("MAINROAD_LOG") ? engine::LogLevel::Info : engine::LogLevel::Warning));
  std::string error;
  ASSERT_TRUE(host_->Start(error)) << error;
}

void ClientMainRoadTest::TearDown() {
  // The host is null when a test never started the client or SetUp failed, as TearDown runs even
  // then. The client goes down before the servers it talks to.
  if (host_) host_->Shutdown();
  DEZConnector::Destroy();
  servers_.Stop();
  LocalClientState::Reset();
}

MirelLoginScene* ClientMainRoadTest::Login() { return LocalFieldRoad::Login(); }

// Picks the item's icon in the enchant list, then clicks the use button (choose true) or the
// cancel button (choose false) of the tooltip's right panel. It returns false without a test
// failure when the window, icon or button does not turn up, so the caller must check the result.
bool ClientMainRoadTest::PressEnchantListTooltip(std::int64_t itemId, bool choose) {
  UIEnchantSystemPanel* window = UIEnchantSystemPanel::uiEnchantSystemPanel.Get();
  UIEnchantInventoryControl* list = window ? window->InventoryControl() : nullptr;
  engine::SceneObject* control = list ? list->InventoryControl() : nullptr;
  if (!control) return false;
  UIInvenItem* icon = nullptr;
  // Looks the grid and icon up afresh on each try, so a list that fills some frames later is still
  // found.
  const auto iconShown = [&] {
    auto* grid = control->GetComponentInChildren<UICommonInvenItemPanel>();
    icon = grid ? grid->GetShownUIInvenItemById(itemId) : nullptr;
    return icon && icon->Toggle();
  };
  if (!Pump(iconShown, 600)) return false;
  // Switching off first makes the next call a real change even when the icon was already selected.
  icon->Toggle()->SetIsOn(false);
  icon->Toggle()->SetIsOn(true);
  engine::Button* button = nullptr;
  const auto buttonShown = [&] {
    auto* twin = engine::SceneManager::FindObjectOfType<UIItemDetailTwinTooltip>();
    UIItemDetailTooltipInvenPanel* right = twin ? twin->RightPanel() : nullptr;
    UIIconTextButton* shown = right ? (choose ? right->acUseButton : right->acCancelButton).Get() : nullptr;
    button = shown && shown->sceneObject()->activeInHierarchy() ? shown->button() : nullptr;
    return button != nullptr;
  };
  // A button that is shown but not interactable gives false at once; only its appearance is waited
  // for.
  if (!Pump(buttonShown, 600) || !button->interactable()) return false;
  button->onClick.Invoke();
  return true;
}

// The actor can be present before its base model has loaded, so both are required.
bool ClientMainRoadTest::WolfStands() {
  MirelActor* wolf = MirelActorManager::GetActor(3001);
  return wolf && wolf->Model().IsLoadedBaseModel();
}

UILobbyMain* ClientMainRoadTest::Lobby() { return LocalFieldRoad::Lobby(); }

std::vector<std::string> ClientMainRoadTest::Requests() const { return field_.RequestNames(); }

void ClientMainRoadTest::LetTheFirstTutorialAndTheEventPageGo() {
  const char* missed = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(missed, nullptr) << missed;
}

// Keeps the first web event list request and drops later ones, leaving the order of the rest:
// login, web, start, web becomes login, web, start. Tests can then compare exact lists however
// often that request was repeated.
std::vector<std::string> ClientMainRoadTest::RequestsWithOneWebEventList() const {
  std::vector<std::string> names = Requests();
  bool seen = false;
  // The flag is captured by reference because the algorithm may copy the predicate, and a copied
  // flag would lose count.
  std::erase_if(names, [&seen](const std::string& name) {
    if (name != "cs_web_event_info_req") return false;
    const bool repeat = seen;
    seen = true;
    return repeat;
  });
  return names;
}

// Searches only the rows the list currently shows, so null can also mean that the quest has no row
// on screen.
UIHUDQuestMission* ClientMainRoadTest::HudQuestRow(const std::string& id) {
  UIHUDQuest* view = UIHUDQuest::Get();
  if (!view || !view->_uiHUDQuestStory) return nullptr;
  for (engine::RecyclingListItem* item : view->_uiHUDQuestStory->_missionScrollView->shownItems()) {
    auto* mission = item->sceneObject()->GetComponent<UIHUDQuestMission>();
    if (mission && mission->questId == id) return mission;
  }
  return nullptr;
}

// Reads a number from a request's printed text. In "pos { x: 1.5 }" with record pos and name x,
// the record is at 0, the field at 6 and the brace at 13, so parsing starts at 9 and gives 1.5. A
// missing record or field gives 0, which looks the same as a real zero.
float ClientMainRoadTest::FieldOf(const std::string& text, const std::string& record, const std::string& name) {
  const std::size_t at = text.find(record + " {");
  const std::size_t end = text.find('}', at);
  const std::size_t field = text.find(name + ": ", at);
  // A field beyond the closing brace belongs to a later record and is not taken. Searching from
  // npos finds nothing, so checking after all three searches is enough.
  if (at == std::string::npos || field == std::string::npos || field > end) return 0.0f;
  return std::stof(text.substr(field + name.size() + 2));
}

std::vector<std::string> ClientMainRoadTest::PositionRequests() const {
  std::vector<std::string> texts;
  for (const devfield::DevFieldRequest& request : field_.Requests()) {
    if (request.name == "cs_channel_update_position_req") texts.push_back(request.text);
  }
  return texts;
}

void ClientMainRoadTest::SignInToTheLobby() {
  ASSERT_NO_FATAL_FAILURE(StartClient());
  ASSERT_TRUE(Pump(LocalFieldRoad::SignInShown)) << "the login scene's buttons never showed";
  EXPECT_TRUE(MirelHelper::isLauncherMode());
  ASSERT_TRUE(MirelHelper::CurrentVersion.has_value());
  EXPECT_EQ(MirelHelper::NetworkSetting.GatewayServerPort, gw_.Port());
  EXPECT_EQ(SceneLoader::CurGameMode(), Mode::Login);
  // The screens' sounds reach the audio middleware: the installed sample
  // banks resolve them, and the login screen's music plays.
  MirelAudioManager* audio = MirelAudioManager::Instance();
  ASSERT_NE(audio, nullptr);
  ASSERT_TRUE(Pump([audio] { return audio->IsReady(); }));
  const MirelSoundClip* music = audio->CurrentClip(MirelAudioManager::MainBGM);
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->_eventName, "event:/bgm/title 2");
  EXPECT_TRUE(audio->EventExists(EngineEventExtensions::PlainSoundPath(UISoundType::ButtonClick)));

  Login()->OnClickedLoginDevelopButton("dev");
  ASSERT_TRUE(Pump([] { return Login() && Login()->IsStartReady(); })) << ::testing::PrintToString(Requests());
  // The start menu asks for the dimensions it shows (the field server
  // hears of it on its own thread, maybe a frame later).
  ASSERT_TRUE(Pump([this] { return Requests().size() >= 2; })) << ::testing::PrintToString(Requests());
  // The whole list is compared, so an extra request or another order fails here too.
  EXPECT_EQ(Requests(), (std::vector<std::string>{"cs_login_req", "cs_dimension_info_req"}));

  Login()->OnClickStartButton();
  ASSERT_TRUE(Pump(LocalFieldRoad::CharacterListed)) << "no character listed";
  EXPECT_EQ(SceneLoader::CurGameMode(), Mode::SelectCharacter);
  EXPECT_EQ(MirelPlayer::instanceId, 1);  // the account of the login answer
  const MirelSoundClip* ambience = MirelAudioManager::Instance()->CurrentClip(MirelAudioManager::MainSE);
  ASSERT_NE(ambience, nullptr);
  EXPECT_EQ(ambience->_eventName, "event:/ambience2d/forest");
}

// Strikes at most twice and asks done before each strike; if it holds after the first, the second
// is left out. Running out of strikes is no failure, so the caller still has to check its own
// condition afterwards.
void ClientMainRoadTest::SlashTheWolfUntil(const std::function<bool()>& done) {
  ActorsFace& actors = ActorsFace::Get();
  ASSERT_TRUE(Pump([&] { return actors.HasActor(3001); })) << "the wolf never came";
  auto* combat = dynamic_cast<MirelCombat*>(&CombatFace::Get());
  ASSERT_NE(combat, nullptr);
  ASSERT_TRUE(Pump([&] { return combat->SkillSlotManager() && MirelControlActorSkillSlot::GetSlotByKey(1101); }));
  const std::shared_ptr<GameSkillSlot> slot = MirelControlActorSkillSlot::GetSlotByKey(1101);
  ASSERT_TRUE(actors.SetTargetActor(3001));
  ASSERT_TRUE(Pump([] { return UISkillHUDPanel::Get() && UISkillHUDPanel::Get()->GetSkillKeyAtSlotIndex(1) == 1101; }));
  for (int hit = 0; hit < 2 && !done(); ++hit) {
    // A tap counts only when the client allows a skill, the slot is back in state 0 and the server
    // is ready as well, hence the long wait between strikes.
    ASSERT_TRUE(Pump([&] {
      return combat->SkillSlotManager()->IsPossibleUseSkill() && slot->state == 0 &&
             LocalFieldRoad::ServerSkillReady(servers_);
    }, 3000));
    road_.TapSkillSlot(1);
    // The slot starts once the server has answered the skill: a loaded run
    // takes more frames for that loopback answer, so the wait is the road's
    // usual one.
    ASSERT_TRUE(Pump([&] { return slot->state != 0 || done(); }));
  }
}
