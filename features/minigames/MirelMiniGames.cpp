/*
 * Joins the mini-games to the rest of the client: the constructor registers the cabinet, photo and
 * fish templates and listens to the play scene, whose updates drive the mode and whose end drops
 * it. Cabinets call back into LoadGamePack with a pack id and get a source holding either a main
 * program or a scene builder. Roulette calls go on to the tables, and ranking replies are routed
 * to a cabinet's pack by their two ids.
 */
#include "features/minigames/MirelMiniGames.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "features/minigames/GamePackFolder.h"
#include "features/minigames/cabinet/GameCabinet.h"
#include "features/minigames/cabinet/GameCabinetTemplate.h"
#include "features/minigames/cabinet/GamePackInstance.h"
#include "features/minigames/fishing/MirelFishTemplate.h"
#include "features/minigames/ladder/Main_brindle.h"
#include "features/minigames/roulette/MirelChip.h"
#include "features/minigames/roulette/MirelRoulette.h"
#include "features/minigames/photo/UIHudPhotoShoot.h"
#include "features/minigames/photo/UIHudPhotoShootSettingFilter.h"
#include "features/minigames/skimlet/SkimletStageFile.h"
#include "features/minigames/skimlet/SkimletTemplate.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "ui/framework/ViewTemplates.h"

namespace {
constexpr const char* kLadderPack = "ladder";
// The ladder game's screen: 256 x 192 pixels at 16 a unit.
constexpr float kLadderWidth = 256.0f;
constexpr float kLadderHeight = 192.0f;
// At this scale the screen is 256 / 16 = 16 units wide and 192 / 16 = 12 units high.
constexpr int kLadderPixelsPerUnit = 16;
constexpr const char* kSkimletPack = "skimlet";
// The skimlet game's screen: 256 x 192 pixels at 36 a unit, from above the
// bird's hover to the floor's top, the obstacles coming in from the right.
constexpr float kSkimletWidth = 256.0f;
constexpr float kSkimletHeight = 192.0f;
// At this scale the screen is about 7.1 units wide (256 / 36) and 5.3 units high (192 / 36).
constexpr int kSkimletPixelsPerUnit = 36;
const engine::Color kSkimletSky(0.45f, 0.75f, 0.9f, 1.0f);

using UI::HUD::PhotoShoot::UIHudPhotoShoot;

// The first cabinet with a pack whose pack and cabinet ids are these.
GamePackInstance* PackOf(const std::string& gameId, const std::string& deviceId) {
  // Cabinets without a pack are passed over, and both ids have to match, so two cabinets running
  // the same game are told apart by their device id.
  for (GameCabinet* cabinet : GameCabinet::_gameCabinetList()) {
    GamePackInstance* pack = cabinet->gamePack();
    if (pack && cabinet->_gamePackID == gameId && pack->core()._gameDeviceID == deviceId) return pack;
  }
  return nullptr;
}
}  // namespace

// The root set here is a default: LoadGamePack reads packRoot_ when it is called, so
// SetGamePackRoot affects the packs loaded after it.
MirelMiniGames::MirelMiniGames() : packRoot_(GamePackFolder::DefaultRoot()) {
  // The builder captures this and hands the cabinet template a loader that leads back to
  // LoadGamePack. The destructor therefore has to unregister it.
  engine::TemplateRegistry::Register(std::string(GameCabinetTemplate::kBuilder),
                                     [this](engine::SceneObject& root, const engine::TemplateParams& params) {
                                       GameCabinetTemplate::Build(root, params, [this](const std::string& id) {
                                         return LoadGamePack(id);
                                       });
                                     });
  Core::UI::ViewTemplates::RegisterView<UIHudPhotoShoot>();
  Core::UI::ViewTemplates::RegisterView<UI::HUD::PhotoShoot::UIHudPhotoShootSettingFilter>();
  engine::TemplateRegistry::Register(MirelFishTemplate::kBuilder,
                                     [](engine::SceneObject& root, const engine::TemplateParams&) { MirelFishTemplate::Build(root); });
  // Both callbacks capture this and live as long as the play_ subscription. Frames before the
  // mode's first use find no mode and do nothing.
  play_ = SceneLifecycle::Listen(LifecycleScene::Play, {.update =
                                                            [this](float) {
                                                              if (mode_) mode_->ManualUpdate();
                                                            },
                                                        .end =
                                                            [this] {
                                                              // The chips are reached through the mode, so they
                                                              // are cleared before the mode is dropped.
                                                              if (mode_ && mode_->Chip()) mode_->Chip()->ClearAll();
                                                              mode_.reset();
                                                              // Done whether or not a mode was made, since a
                                                              // cabinet can hold the focus without one.
                                                              GameCabinet::SetIsActive(false);
                                                            }});
}
MirelMiniGames::~MirelMiniGames() {
  // The subscription goes first, so no scene callback can reach the mode while it is being
  // destroyed.
  play_.Reset();
  mode_.reset();
  // Without this the registry would keep a builder that points to a destroyed object.
  engine::TemplateRegistry::Unregister(GameCabinetTemplate::kBuilder);
}

MirelMiniGameMode* MirelMiniGames::GetMiniGameMode() {
  // Checked before the mode is made, so a call outside the play scene cannot leave behind a mode
  // that no scene end would clear.
  if (!SceneLifecycle::IsRunning(LifecycleScene::Play)) return nullptr;
  if (!mode_) mode_ = std::make_unique<MirelMiniGameMode>();
  return mode_.get();
}

void MirelMiniGames::EnterRouletteMode(const std::string& tagID) {
  // Outside the play scene there is no mode, and the request is dropped rather than kept for
  // later.
  if (MirelMiniGameMode* mode = GetMiniGameMode()) mode->EnterMode(MirelMiniGameMode::Mode::ROULETTE, tagID, false);
}

// Chooses by pack id: "skimlet" is built from its stage file, "ladder" runs a program, and other
// ids give nothing even if a folder of that name exists. The folder is read again on each
// successful choice, as nothing is cached here.
std::optional<GamePackSource> MirelMiniGames::LoadGamePack(const std::string& packId) const {
  if (packId == kSkimletPack) return LoadSkimletPack();
  if (packId != kLadderPack) return std::nullopt;
  std::unique_ptr<ArcadeMemoryResources> files = GamePackFolder::Load(packRoot_, packId);
  if (!files) return std::nullopt;
  GamePackSource source;
  source.resources = std::move(files);
  // A factory rather than a finished game: each call makes a fresh Main_brindle with its own
  // state.
  source.mainRom = [] {
    auto game = std::make_unique<Main_brindle>();
    // Its clips run on the engine's clock, as the frames do.
    game->SetSoundClock([] { return engine::Time::realtimeSinceStartup(); });
    GamePackProgram program;
    // Taken before the move below, which leaves game null. The pointer stays good afterwards
    // because the move hands over ownership without moving the object, but it must not outlive
    // mainRom.
    program.leaveFocus = &game->onLeaveFocus;
    program.mainRom = std::move(game);
    return program;
  };
  source.width = kLadderWidth;
  source.height = kLadderHeight;
  source.pixelsPerUnit = kLadderPixelsPerUnit;
  return source;
}

// Reads and checks the stage up front, so a bad file is refused at load and not when the scene is
// built. The source gets a buildScene and leaves mainRom empty, which marks it as a pack of scene
// objects.
std::optional<GamePackSource> MirelMiniGames::LoadSkimletPack() const {
  std::unique_ptr<ArcadeMemoryResources> files = GamePackFolder::Load(packRoot_, kSkimletPack);
  if (!files) return std::nullopt;
  // Has to come before files is moved into the source. The key is the one GamePackFolder::Load
  // gives the file, "skimlet/game/stage_bin".
  const std::optional<std::vector<std::uint8_t>> bytes = files->LoadBytes(std::string(kSkimletPack) + "/game/stage_bin");
  // This text is what gets logged when the file is missing, because Read is then not called.
  std::string error = "no stage file";
  std::optional<SkimletStage> stage = bytes ? SkimletStageFile::Read(*bytes, &error) : std::nullopt;
  if (!stage) {
    engine::Log::Warning("GameCenter", "the skimlet pack's stage is refused: {}", error);
    return std::nullopt;
  }
  GamePackSource source;
  source.resources = std::move(files);
  // The closure owns the stage, so the scene can be built long after this function has returned.
  source.buildScene = [stage = std::move(*stage)](engine::Transform* parent) { return SkimletTemplate::Build(stage, parent); };
  source.background = kSkimletSky;
  source.width = kSkimletWidth;
  source.height = kSkimletHeight;
  source.pixelsPerUnit = kSkimletPixelsPerUnit;
  return source;
}

bool MirelMiniGames::ApplyRouletteUpdate(const std::string& guid, const KVNF::PCUpdate& update,
                                         std::int64_t timestamp) {
  return roulette_.ApplyRouletteUpdate(guid, update, timestamp);
}

void MirelMiniGames::SetPhotoShootChatOffset(bool value) {
  UIHudPhotoShoot* hud = nullptr;
  // With no HUD found the value is dropped; a HUD opened later does not receive it.
  if (UIHudPhotoShoot::TryGetLastOpened(hud)) hud->SetChatOffset(value);
}

void MirelMiniGames::GetRoulette(const std::string& tagID,
                                 std::function<void(const MirelRouletteCameraViews&)> callback) {
  roulette_.GetRoulette(tagID, std::move(callback));
}

void MirelMiniGames::OnResRankingList(const KVNF::sc_gamecenter_ranking_list_res& res) {
  // A reply whose ids match no cabinet with a pack is ignored, for instance when that cabinet has
  // gone in the meantime.
  if (GamePackInstance* pack = PackOf(res.game_id(), res.device_id())) pack->core().OnResRankingList(res);
}

void MirelMiniGames::OnResSetRankingResult(const KVNF::sc_gamecenter_ranking_set_res& res) {
  if (GamePackInstance* pack = PackOf(res.game_id(), res.device_id())) pack->core().OnResSetRankingResult(res);
}

bool MirelMiniGames::IsPhotoShootHudOpen() { return UIHudPhotoShoot::IsOpened(); }
bool MirelMiniGames::IsGameCabinetActive() { return GameCabinet::IsActive(); }

std::vector<GameCabinetInfo> MirelMiniGames::GameCabinets() {
  std::vector<GameCabinetInfo> cabinets;
  for (GameCabinet* cabinet : GameCabinet::_gameCabinetList()) {
    // The instance id is the one FocusScreenON compares with, and the last value tells whether the
    // cabinet has a pack.
    cabinets.push_back({cabinet->sceneObject()->GetInstanceID(), cabinet->transform()->position(),
                        cabinet->gamePack() != nullptr});
  }
  return cabinets;
}

// Focuses the cabinet with this id; an id not in the list changes nothing.
void MirelMiniGames::FocusScreenON(std::int64_t cabinetInstanceId) {
  for (GameCabinet* cabinet : GameCabinet::_gameCabinetList()) {
    if (cabinet->sceneObject()->GetInstanceID() == cabinetInstanceId) {
      cabinet->FocusScreenON();
      return;
    }
  }
}

bool MirelMiniGames::IsMiniGameModePlaying() { return roulette_.IsMiniGameModePlaying(); }
void MirelMiniGames::ClosePhotoShootHud() { UIHudPhotoShoot::CloseAll(false); }
void MirelMiniGames::ClearMiniGameChips() { roulette_.ClearMiniGameChips(); }

void MirelMiniGames::AddRouletteModel(const std::string& guid, engine::Behaviour& table) {
  roulette_.AddRouletteModel(guid, table);
}

void MirelMiniGames::SetRoulettePlacementObjectId(engine::SceneObject& view, int objectId) {
  // The true includes inactive children, so a table that is not shown yet gets its id as well.
  if (MirelRoulette* table = view.GetComponentInChildren<MirelRoulette>(true)) table->SetPlacementObjectId(objectId);
}

void MirelMiniGames::SetRouletteInfo(std::int64_t actorId, const std::string& guid,
                                     const KVNF::PCCasinoActor_Roulette* info, std::int64_t timestamp) {
  // While the play scene runs, the state goes through the mode, which this call makes if needed.
  // Otherwise it goes straight to the tables, so a state arriving outside the scene is still
  // passed on.
  if (MirelMiniGameMode* mode = GetMiniGameMode()) {
    mode->SetRouletteInfo(actorId, guid, info, timestamp);
    return;
  }
  roulette_.SetRouletteInfo(actorId, guid, info, timestamp);
}
