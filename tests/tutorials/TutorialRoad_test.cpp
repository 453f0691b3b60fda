// The assembled client's forced tutorial against the local servers, on the
// manual clock over loopback: after play start the field server sends the
// sample world's first tutorial, which waits for the quest row of the quest
// HUD to show, frames it with its bubble and asks for a tap on the screen
// (the overlay blocks the screen around the row's focus), and then ends;
// the client's start and finish reports reach the server, which records
// them for the character.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ClientHost.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/FrameDriver.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectTransform.h"
#include "features/quests/hud/UIHUDQuestMission.h"
#include "features/items/MirelItems.h"
#include "features/tutorials/directing/UIDirectingPackageOpen.h"
#include "features/tutorials/offline/TargetOfflineReward.h"
#include "features/tutorials/offline/UIOfflineRewardInformation.h"
#include "features/tutorials/offline/UIOfflineRewardInformationList.h"
#include "features/tutorials/offline/UIViewOfflineReward.h"
#include "features/tutorials/offline/UIViewOfflineRewardInformation.h"
#include "features/tutorials/offline/UIViewOwnedServantList.h"
#include "features/tutorials/overlay/UITutorial.h"
#include "features/tutorials/play/MirelTutorialManager.h"
#include "net/connector/DEZConnector.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "tools/devfield/DevFieldScenario.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/widgets/rewards/UICommonRewardPanel.h"
#include "ui/framework/UIManager.h"
#include "tests/support/LocalClientState.h"
#include "tests/support/LocalFieldRoad.h"
#include "tests/support/LocalFieldServers.h"
#include "tools/devfield/DevFieldCharacter.h"
#include "tools/devfield/DevFieldServer.h"

namespace {

constexpr int kFirstTutorial = 100;
constexpr std::int64_t kCharacter = 1001;
constexpr int kFinger = 7;
constexpr int kBox = 6001;
constexpr int kPackageAll = 1;

class TutorialRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LocalClientState::Reset();
    std::string error;
    ASSERT_TRUE(servers_.Start(&error)) << error;
    std::optional<devfield::DevFieldScenario> scenario =
        devfield::DevFieldScenario::Load(DEVFIELD_SCENARIOS "/main_road.json", &error);
    ASSERT_TRUE(scenario) << error;
    Adjust(*scenario);
    servers_.field().SetScenario(std::move(*scenario));
    host_ = std::make_unique<ClientHost>(servers_.ClientOptions(
        R"("options": "on")", getenv("MAINROAD_LOG") ? engine::LogLevel::Info : engine::LogLevel::Warning));
    ASSERT_TRUE(host_->Start(error)) << error;
  }
  void TearDown() override {
    if (host_) host_->Shutdown();
    DEZConnector::Destroy();
    servers_.Stop();
    LocalClientState::Reset();
  }

  // The field server's scenario before the client starts.
  virtual void Adjust(devfield::DevFieldScenario& /*scenario*/) {}
  bool Pump(const std::function<bool()>& done, int maxFrames = 10000) { return road_.Pump(done, maxFrames); }
  static TutorialPlayItem& Force() { return MirelTutorialManager::getDefault()->ForceTutorialItem(); }
  static bool WaitsForInput() {
    return Force().CurState() == TutorialState::CHECK_INPUT && !Force().CheckInputStateParam().IsCanNextState();
  }
  // The topmost UI element under a screen point.
  static engine::SceneObject* TopmostAt(engine::Vector2 point) {
    engine::EventSystem* system = engine::EventSystem::current();
    if (!system) return nullptr;
    engine::PointerEventData pointer(system);
    pointer.position = point;
    std::vector<engine::RaycastResult> hits;
    system->RaycastAll(pointer, hits);
    return hits.empty() ? nullptr : hits.front().sceneObject.Get();
  }
  nlohmann::json Recorded() const {
    auto state = servers_.field().CharacterState(kCharacter);
    return state ? state->Feature("tutorial") : nlohmann::json();
  }

  LocalFieldServers servers_;
  std::unique_ptr<ClientHost> host_;
  engine::testing::FrameDriver frames_;
  LocalFieldRoad road_{frames_};
};

TEST_F(TutorialRoadTest, TheForcedTutorialPlaysThroughItsStepsEachCompletedByTheTapItAsksFor) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  ASSERT_TRUE(Pump([] { return TutorialsFace::Get().IsPlayingNormal(); }, 1200))
      << "the field server's tutorial never started";
  EXPECT_TRUE(Force().IsTutorialPlayingByKey(kFirstTutorial));

  // The check step passes once the quest row shows; the tap step then
  // focuses the row and waits.
  ASSERT_TRUE(Pump([] { return WaitsForInput(); }, 1200)) << "the tap step never waited, at " << Force().CurStepIndex();
  ASSERT_EQ(Force().CurStepIndex(), 1);
  engine::SceneObject* target = MirelTutorialManager::getDefault()->TargetControl().CurrentSceneObject();
  ASSERT_NE(target, nullptr);
  ASSERT_NE(target->GetComponentInParent<UIHUDQuestMission>(), nullptr) << "the target is not the quest row's button";
  EXPECT_FALSE(Pump([] { return Force().CurStepIndex() != 1; }, 60)) << "the step went on without its tap";
  EXPECT_EQ(servers_.FieldCount("cs_quest_action_req"), 0u) << "the framed quest row was acted on";
  UITutorial* overlay = UITutorial::Instance();
  ASSERT_NE(overlay, nullptr) << "no tutorial overlay on the tutorial canvas";
  EXPECT_TRUE(overlay->IsShow());
  EXPECT_TRUE(overlay->IsUntouchableScreen()) << "the screen around the focus is not blocked";

  // The tap it asks for, anywhere on the screen: a touch on the step's
  // bubble, lifted on the next frame.
  ASSERT_NE(overlay->_bubble.Get(), nullptr);
  ASSERT_TRUE(overlay->_bubble->sceneObject()->activeInHierarchy()) << "the step's bubble does not show";
  const auto corners = overlay->_bubble->GetWorldCorners();
  const engine::Vector2 at{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  // The bubble shows whole beside the framed row: whatever of the HUD lies
  // under it (the quest list's next row), the overlay is on top there.
  for (const float fx : {0.1f, 0.5f, 0.9f}) {
    for (const float fy : {0.1f, 0.5f, 0.9f}) {
      const engine::Vector2 point{corners[0].x + (corners[2].x - corners[0].x) * fx,
                                  corners[0].y + (corners[2].y - corners[0].y) * fy};
      engine::SceneObject* top = TopmostAt(point);
      ASSERT_NE(top, nullptr);
      EXPECT_NE(top->GetComponentInParent<UITutorial>(), nullptr)
          << top->name() << " is drawn over the bubble at " << point.x << "," << point.y;
    }
  }
  engine::Input::manualSource().BeginTouch(kFinger, at);
  frames_.Step();
  engine::Input::manualSource().EndTouch(kFinger);
  ASSERT_TRUE(Pump([] { return !TutorialsFace::Get().IsPlayingNormal(); }, 600)) << "the tutorial did not end";
  // Its overlay went with it, on a canvas of its own: the HUD stays.
  EXPECT_FALSE(overlay->IsShow());
  EXPECT_TRUE(UIManager::Instance()->IsViewCanvas(UICanvasType::HUD)) << "the tutorial's end hid the HUD";
  EXPECT_EQ(servers_.FieldCount("cs_quest_action_req"), 0u) << "the tap reached the quest row below";

  // The server heard the start and the finish and keeps them.
  ASSERT_TRUE(Pump([&] { return Recorded().contains("finished"); }, 600)) << Recorded().dump();
  EXPECT_EQ(Recorded()["started"], nlohmann::json::array({kFirstTutorial}));
  EXPECT_EQ(Recorded()["finished"], nlohmann::json::array({kFirstTutorial}));
}

// The field server keeps the character away for an hour at offline-reward
// level 2 (a sword a minute), with a second level above it.
class OfflineRewardRoadTest : public TutorialRoadTest {
 protected:
  void Adjust(devfield::DevFieldScenario& scenario) override {
    scenario.progression["offline"] = nlohmann::json::parse(R"({"awaySec": 3600, "maxSec": 43200,
        "perMinute": [{"key": 2001, "count": 1}], "level": 2, "levels": [
        {"level": 1, "perMinute": [{"key": 100, "count": 5}, {"key": 101, "count": 20}]},
        {"level": 2, "perMinute": [{"key": 100, "count": 9}, {"key": 101, "count": 40}, {"key": 102, "count": 3},
                                   {"key": 2001, "count": 1}]},
        {"level": 3, "perMinute": [{"key": 100, "count": 14}]}]})");
  }
  static UICommonRewardPanel* OfflinePanel() {
    UICommonRewardPanel* panel = UICommonRewardPanel::Get();
    return panel && panel->IsRevealed() && !panel->Items().empty() ? panel : nullptr;
  }
};

TEST_F(OfflineRewardRoadTest, AfterATimeAwayTheRewardIsTakenAndTheLevelTableShowsTheCurrentLevel) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  missed = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(missed, nullptr) << missed;

  // The return popup: the hour's swords, with the button that takes them.
  ASSERT_TRUE(Pump([] { return OfflinePanel() != nullptr; }, 1200)) << "the offline reward never showed";
  UICommonRewardPanel* panel = OfflinePanel();
  EXPECT_EQ(panel->_labelTitle->text(), StringsFace::Get().Find2("offline_reward"));
  ASSERT_EQ(panel->Items().size(), 1u);
  std::vector<UI::Common::PopupWindow::UIPopupButton*> buttons =
      panel->_buttonGroup->sceneObject()->GetComponentsInChildren<UI::Common::PopupWindow::UIPopupButton>();
  ASSERT_FALSE(buttons.empty());
  road_.Tap(*buttons.front());
  ASSERT_TRUE(Pump([] { return !UICommonRewardPanel::IsOpened(); }, 300)) << "taking the reward left the panel open";

  // The offline-reward screen asks for the level table and shows level 2.
  ASSERT_NE(Core::UI::Manager::Open(UI::OfflineReward::UIOfflineRewardInformation::kViewName), nullptr);
  UI::OfflineReward::UIOfflineRewardInformation* screen = UI::OfflineReward::UIOfflineRewardInformation::Get();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(Pump([] {
    auto* target = Data::OfflineReward::TargetOfflineReward::Get();
    return target && target->CurrentOfflineRewardInformation()->Level == 2;
  }, 600)) << "the level table never came; requests: " << servers_.FieldCount("cs_offline_reward_list_req")
           << (Data::OfflineReward::TargetOfflineReward::Get() ? "" : ", no target");
  EXPECT_EQ(servers_.FieldCount("cs_offline_reward_list_req"), 1u);
  UI::OfflineReward::UIViewOfflineRewardInformation* current = screen->_currentReward.Get();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->_richTextLabelExp->text(), "EXP 9 / min");
  EXPECT_EQ(current->_richTextLabelGold->text(), "Gold 40 / min");
  EXPECT_EQ(current->_gridRewardItems->childCount(), 1) << "the sword, one a minute";
  EXPECT_EQ(screen->_ownedServants->_richTextLabelValue->text(), "11") << "the two servants' levels";

  // Its list of every level, the current one marked and at the top.
  road_.Tap(*current->_buttonInformation);
  ASSERT_TRUE(Pump([] { return UI::OfflineReward::UIOfflineRewardInformationList::IsOpened(); }, 60));
  frames_.Step();
  UI::OfflineReward::UIOfflineRewardInformationList* list = UI::OfflineReward::UIOfflineRewardInformationList::Get();
  ASSERT_EQ(list->Rows().size(), 3u);
  EXPECT_TRUE(list->Rows()[1]->IsCurrent());
  EXPECT_FALSE(list->Rows()[0]->IsCurrent());
  EXPECT_EQ(list->TopRow(), 1);
}

// The sample world's box (two in the bag) opens with the package directing:
// the box model plays its phases, then the panel shows what was inside.
TEST_F(TutorialRoadTest, ABoxUsedOpensWithThePackageDirectingBeforeItsContentsShow) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  missed = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(missed, nullptr) << missed;
  auto* items = dynamic_cast<MirelItems*>(&ItemsFace::Get());
  ASSERT_NE(items, nullptr);
  MirelItemQueryManager::Item box;
  ASSERT_TRUE(Pump([&] {
    for (const MirelItemQueryManager::Item& item :
         items->QueryManager().GetItemCopyList(Define::Inventory::InvenType::CharInven)) {
      if (item && item->Key() == kBox) box = item;
    }
    return box != nullptr;
  }, 600)) << "no box in the bag";
  items->ChangeControl().NetSendUsePackageItem(kPackageAll, *box, 1);

  ASSERT_TRUE(Pump([] { return UIDirectingPackageOpen::IsOpened(); }, 600)) << "the box opened without its directing";
  UIDirectingPackageOpen* directing = UIDirectingPackageOpen::Get();
  ASSERT_TRUE(directing->IsReady()) << "the box model did not load";
  EXPECT_NE(directing->DirectingObject()->name().find("i_box_pack01"), std::string::npos);
  EXPECT_FALSE(UICommonRewardPanel::Get() && UICommonRewardPanel::Get()->IsRevealed())
      << "the contents showed before the box opened";
  ASSERT_TRUE(Pump([directing] { return directing->CurState() != DirectingState::none; }, 120));
  // A touch-to-open box waits for the touch; the touch opens it.
  Pump([directing] { return directing->IsTouchPromptShown() || directing->CurState() == DirectingState::end; }, 300);
  if (directing->IsTouchPromptShown()) road_.Tap(*directing->_buttonClose);
  ASSERT_TRUE(Pump([] { return UICommonRewardPanel::Get() && UICommonRewardPanel::Get()->IsRevealed(); }, 600))
      << "the contents never showed";
  EXPECT_EQ(UICommonRewardPanel::Get()->Items().size(), 2u) << "two potions and three ores";
  EXPECT_TRUE(Pump([] { return !UIDirectingPackageOpen::IsOpened(); }, 300)) << "the directing stayed open";
}

}  // namespace
