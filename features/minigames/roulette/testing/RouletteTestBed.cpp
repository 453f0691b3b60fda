/*
 * Builds the surroundings that roulette tests share: templates for chips, chip stack, table and
 * panel, the service faces, table data with bet limits, and a player who owns 1000 chips.
 * MakeTable then gives a test a registered table, and SitAt puts the player at it. Much of the
 * roulette state is static, so TearDown clears it to keep one test from leaking into the next.
 */
#include "features/minigames/roulette/testing/RouletteTestBed.h"

#include "assets/MirelAddressablesServiceImpl.h"
#include "core/MirelPlayer.h"
#include "core/MoneyType.h"
#include "core/ProjectLayers.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "features/minigames/roulette/MirelChipPool.h"
#include "features/minigames/roulette/MirelChipType.h"
#include "features/minigames/roulette/MirelRoulette.h"
#include "features/minigames/roulette/MirelRouletteTemplates.h"
#include "features/minigames/roulette/UIRouletteHUD.h"
#include "ui/framework/UITemplateBehaviourManager.h"
#include "util/CompositeFormat.h"
#include "util/MirelTimerEvent.h"

namespace roulette_test {

void TestModeHost::ExitMode() {
  // The count lets a test tell one exit from a repeated one, which the flag alone could not show.
  ++exits;
  rouletteMode = false;
}

void RouletteTestBed::SetUp() {
  UITestBed::SetUp();
  ProjectLayers::Define();
  // Ties the timers to the frame loop, so a countdown advances as a test steps frames. TearDown
  // removes the hook by this handle.
  timerHook_ = engine::Engine::AddFrameHook(engine::FrameStage::PreUpdate, [] { MirelTimerEvent::Update(); });
  for (MirelChipType type : MirelChipTypes::kAscending) {
    AddTemplate(CompositeFormat::Format(MirelChipPool::kChipTemplateFormat, {MirelChipTypes::LowerName(type)}),
                MirelChipTypes::LowerName(type), [](engine::SceneObject& r) { MirelRouletteTemplates::BuildChip(r); });
  }
  AddTemplate(MirelChip::kStackTemplate, "chipStackTemplate",
              [](engine::SceneObject& r) { MirelRouletteTemplates::BuildChipStack(r); });
  AddTemplate(kTableTemplate, "rouletteTable", [](engine::SceneObject& r) { MirelRouletteTemplates::BuildTable(r); });
  AddTemplate(std::string(UIRouletteHUD::kTemplatePath) + ".template", "UIRouletteHUD",
              [](engine::SceneObject& r) { UIRouletteHUD::BuildTemplate(r); });
  Pack();
  assets = std::make_unique<MirelAddressablesServiceImpl>();
  assetsFace_ = std::make_unique<ScopedFace<AssetsFace>>(assets.get());
  actorsFace_ = std::make_unique<ScopedFace<ActorsFace>>(&actors);
  presentationFace_ = std::make_unique<ScopedFace<ActorPresentationFace>>(&presentation);
  hudFace_ = std::make_unique<ScopedFace<HudFace>>(&hud);
  stringsFace_ = std::make_unique<ScopedFace<StringsFace>>(&strings);
  cameraFace_ = std::make_unique<ScopedFace<InputCameraFace>>(&camera);
  platformFace_ = std::make_unique<ScopedFace<PlatformFace>>(&platform);
  privateLandFace_ = std::make_unique<ScopedFace<PrivateLandFace>>(&privateLand);
  uiFace_ = std::make_unique<ScopedFace<UIFrameworkFace>>(&uiFramework);
  connectorFace_ = std::make_unique<ScopedFace<ConnectorFace>>(&connector);
  // The two machines have different limits, 100 and 40, so a test can tell which one was applied.
  tables.Add("GameSystemGameMachineData", R"([{"key": 1, "maxbet": 100}, {"key": 2, "maxbet": 40}])").Open();
  actors.controlActorId = kMe;
  actors.spawned[kMe].guid = "me";
  SetOwnedChips(1000);
  // The chosen chip is static and outlives its panel; without this reset a test that picked 25
  // would change the next one's starting toggle.
  UIRouletteHUD::SetSelectedBetAmount(1);
}

void RouletteTestBed::TearDown() {
  mode.chip.ClearAll();
  MirelRoulette::Cleanup();
  MirelRoulette::SetCurSelectedTagID("");
  MirelChipPool::Clear();
  // Panels go before the timers are cleared and while the UI face is still in place, since their
  // OnDestroy stops a timer and switches a canvas.
  KVUI::UITemplateBehaviourManager::ReleaseAll();
  MirelTimerEvent::ClearVariables();
  engine::Engine::RemoveFrameHook(timerHook_);
  MirelPlayer::dicHaveCommonItem.clear();
  assetsFace_.reset();
  UITestBed::TearDown();
}

MirelRoulette* RouletteTestBed::MakeTable(const std::string& guid, std::int64_t actorId, float yaw) {
  engine::SceneObject* object = assets->Instantiate(kTableTemplate);
  // Yields null when the template cannot be instantiated or holds no table, and nothing is
  // registered then.
  MirelRoulette* table = object ? object->GetComponentInChildren<MirelRoulette>(true) : nullptr;
  if (!table) return nullptr;
  // The actor's guid and facing are filled in ahead of SetAID, so they are there once the table
  // knows its actor.
  actors.spawned[actorId].guid = guid;
  actors.spawned[actorId].facing = yaw;
  table->SetTagID(guid);
  MirelRoulette::AddRoulette(guid, table);
  table->SetAID(actorId);
  return table;
}

void RouletteTestBed::SitAt(MirelRoulette& table) {
  mode.rouletteMode = true;
  // The table is made the selected one and the chips are initialised before OnModeStart, so the
  // table starts with both in place.
  MirelRoulette::SetCurSelectedTagID(table.TagID());
  mode.chip.Init();
  table.OnModeStart();
}

void RouletteTestBed::SetOwnedChips(std::int64_t chips) {
  // Writes the item count without firing the coin observer; a test that expects the label to
  // follow must also set the observer or call UpdateUserChipText.
  MirelPlayer::dicHaveCommonItem[static_cast<int>(MoneyType::GameMachineCoin)] = chips;
}

}  // namespace roulette_test
