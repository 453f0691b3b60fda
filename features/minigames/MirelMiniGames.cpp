#include "features/minigames/MirelMiniGames.h"

#include "engine/assets/TemplateRegistry.h"
#include "features/minigames/fishing/MirelFishTemplate.h"
#include "features/minigames/photo/UIHudPhotoShoot.h"
#include "features/minigames/photo/UIHudPhotoShootSettingFilter.h"
#include "ui/framework/ViewTemplates.h"

using UI::HUD::PhotoShoot::UIHudPhotoShoot;

MirelMiniGames::MirelMiniGames() {
  Core::UI::ViewTemplates::RegisterView<UIHudPhotoShoot>();
  Core::UI::ViewTemplates::RegisterView<UI::HUD::PhotoShoot::UIHudPhotoShootSettingFilter>();
  engine::TemplateRegistry::Register(MirelFishTemplate::kBuilder,
                                     [](engine::SceneObject& root, const engine::TemplateParams&) { MirelFishTemplate::Build(root); });
}

MirelMiniGames::~MirelMiniGames() = default;

bool MirelMiniGames::ApplyRouletteUpdate(const std::string& guid, const KVNF::PCUpdate& update,
                                         std::int64_t timestamp) {
  return roulette_.ApplyRouletteUpdate(guid, update, timestamp);
}

void MirelMiniGames::SetPhotoShootChatOffset(bool value) {
  UIHudPhotoShoot* hud = nullptr;
  if (UIHudPhotoShoot::TryGetLastOpened(hud)) hud->SetChatOffset(value);
}

void MirelMiniGames::GetRoulette(const std::string& tagID,
                                 std::function<void(const MirelRouletteCameraViews&)> callback) {
  roulette_.GetRoulette(tagID, std::move(callback));
}

void MirelMiniGames::OnResRankingList(const KVNF::sc_gamecenter_ranking_list_res& /*res*/) {}
void MirelMiniGames::OnResSetRankingResult(const KVNF::sc_gamecenter_ranking_set_res& /*res*/) {}

bool MirelMiniGames::IsPhotoShootHudOpen() { return UIHudPhotoShoot::IsOpened(); }
bool MirelMiniGames::IsGameCabinetActive() { return false; }
std::vector<GameCabinetInfo> MirelMiniGames::GameCabinets() { return {}; }
void MirelMiniGames::FocusScreenON(std::int64_t /*cabinetInstanceId*/) {}
bool MirelMiniGames::IsMiniGameModePlaying() { return roulette_.IsMiniGameModePlaying(); }
void MirelMiniGames::ClosePhotoShootHud() { UIHudPhotoShoot::CloseAll(false); }
void MirelMiniGames::ClearMiniGameChips() { roulette_.ClearMiniGameChips(); }

void MirelMiniGames::AddRouletteModel(const std::string& guid, engine::SceneObject& model) {
  roulette_.AddRouletteModel(guid, model);
}

void MirelMiniGames::SetRouletteInfo(std::int64_t actorId, const std::string& guid,
                                     const KVNF::PCCasinoActor_Roulette* info, std::int64_t timestamp) {
  roulette_.SetRouletteInfo(actorId, guid, info, timestamp);
}
