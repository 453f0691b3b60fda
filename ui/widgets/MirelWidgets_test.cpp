/*
 * Tests the widgets through WidgetsFace, as another subsystem would call them, with the real
 * panels built from packed templates and recording doubles for the services around them. The
 * fixture installs MirelWidgets as the face; a test then calls the face and checks the panel,
 * manager or double that the call should have reached. Closing and destroying are followed by a
 * frame step, so that the removal is done before the next check or the end of the test.
 */
#include "ui/widgets/MirelWidgets.h"

#include <gtest/gtest.h>

#include "core/MirelHelper.h"
#include "core/MirelSceneBehaviour.h"
#include "services/SceneLifecycle.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingTutorials.h"
#include "ui/widgets/display/UICommonDisplay.h"
#include "net/connector/records/quest.pb.h"
#include "net/session/MirelPCControlUpdateEvent.h"
#include "engine/testing/LogCapture.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingTooltips.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"
#include "ui/widgets/rewards/RewardManager.h"
#include "ui/widgets/rewards/UICommonRewardPanel.h"
#include "ui/widgets/rewards/UICommonSelectRewardPanel.h"
#include "ui/widgets/rewards/UICostumeRewardPanel.h"
#include "ui/widgets/testing/RewardRecords.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingContentRows.h"

namespace {

// A minimal content screen for the top bar that counts how often it is hidden, so a test can tell
// one hide from none or two.
class TopbarTestPanel : public KVUI::UITemplateBehaviour<TopbarTestPanel>, public IMainLayerUIContents {
 public:
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute("GUI/Templates/Test/TopbarTestPanel");
  }
  void OnShow(ShowUIContentsParam*, const std::vector<std::any>&) override {}
  void OnHide(ShowUIContentsParam*) override { ++hides; }
  int hides = 0;
};

// Each double is declared just before the ScopedFace that points to it. Members are destroyed in
// reverse order, so a face is gone before the object it refers to; keep the pairs in this order
// when adding one.
class MirelWidgetsTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    // The base set-up runs first, then the templates are added, and Pack comes last so that the
    // bundle holds them all.
    WidgetsTestBed::SetUp();
    AddTemplate(std::string(UIContentsTopbar::kTemplatePath) + ".template", "UIContentsTopbar",
                UIContentsTopbar::BuildTemplate);
    AddComponentTemplate<TopbarTestPanel>("GUI/Templates/Test/TopbarTestPanel.template", "TopbarTestPanel");
    AddTemplate(std::string(UICommonRewardPanel::kTemplatePath) + ".template", "UICommonRewardPanel",
                UICommonRewardPanel::BuildTemplate);
    AddTemplate(std::string(UICommonSelectRewardPanel::kTemplatePath) + ".template", "UICommonSelectRewardPanel",
                UICommonSelectRewardPanel::BuildTemplate);
    AddTemplate(std::string(UICostumeRewardPanel::kTemplatePath) + ".template", "UICostumeRewardPanel",
                UICostumeRewardPanel::BuildTemplate);
    Pack();
  }
  void TearDown() override {
    WidgetsTestBed::TearDown();
    // The pool is static and outlives the fixture, so it is emptied to keep parameters of one test
    // from reaching the next.
    ShowUIContentsParam::ClearPool();
  }
  MirelWidgets widgets;
  ScopedFace<WidgetsFace> face{&widgets};
  RecordingStrings stringsDouble_;
  ScopedFace<StringsFace> stringsDoubleFace{&stringsDouble_};
  RecordingContentRows contentRowsDouble_;
  ScopedFace<ContentRowsFace> contentRowsDoubleFace{&contentRowsDouble_};
  RecordingTooltips tooltipsDouble_;
  ScopedFace<TooltipsFace> tooltipsDoubleFace{&tooltipsDouble_};
};

TEST_F(MirelWidgetsTest, TheFaceClosesTheTopBarsContentsAndTellsWhetherAnyShow) {
  // Asking while no bar exists must answer false.
  EXPECT_FALSE(WidgetsFace::Get().IsContentsShow());
  WidgetsFace::Get().HideContentsTopbar();  // no bar yet: nothing
  ASSERT_NE(UIContentsTopbar::CreateOrGetDefault(canvas->transform()), nullptr);
  UIContentsTopbar::PushContents<TopbarTestPanel>();
  EXPECT_TRUE(WidgetsFace::Get().IsContentsShow());
  WidgetsFace::Get().HideContentsTopbar();
  EXPECT_FALSE(WidgetsFace::Get().IsContentsShow());
  // One hide, not two: the call made before the bar existed did not count.
  EXPECT_EQ(TopbarTestPanel::GetDefault()->hides, 1);
}

TEST_F(MirelWidgetsTest, TheMainSceneGetsTheRewardManagerAndTheCommonDisplay) {
  auto* mainScene = engine::SceneObject::Create("MirelMainScene")->AddComponent<MirelSceneBehaviour>();
  MirelHelper::mirelMainScene = mainScene;
  // Making the widgets in the fixture only subscribes; the manager must not exist until the scene
  // starts.
  EXPECT_FALSE(RewardManager::IsCheckInstance());
  SceneLifecycle::Start(LifecycleScene::Main);
  EXPECT_TRUE(RewardManager::IsCheckInstance());
  EXPECT_NE(mainScene->sceneObject()->GetComponent<UICommonDisplay>(), nullptr);
  // The face hands display orders to it: a top-message order reaches the top line.
  auto order = std::make_shared<KVNF::CommonDisplay>();
  order->set_id(5);
  order->set_layer(12);
  order->set_view_type(3);
  order->mutable_text()->set_context("hello");
  WidgetsFace::Get().ShowCommonDisplay({order});
  EXPECT_EQ(hud.topTexts, std::vector<std::string>{"hello"});
  SceneLifecycle::End(LifecycleScene::Main);
  // Cleared by hand so that the next order finds no main scene. The recorded texts then stay at
  // one.
  MirelHelper::mirelMainScene = nullptr;
  WidgetsFace::Get().ShowCommonDisplay({order});  // no main scene: nothing
  EXPECT_EQ(hud.topTexts.size(), 1u);
}

TEST_F(MirelWidgetsTest, TheQuestsOpenTheRewardPanelsThroughTheFace) {
  widgets_test::RewardObserver observer;
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  KVNF::InvenItem selectable = widgets_test::Record(1001, 1);
  KVNF::TextItem* property = selectable.add_property();
  property->set_id(19);
  property->set_string_id(2);
  // The quests double gives this single item as the reward of quest "q", which is why the panel is
  // expected to hold one group.
  quests.questRewards["q"] = {selectable};
  WidgetsFace::Get().ShowSelectRewardPanel("q", nullptr);
  ASSERT_NE(UICommonSelectRewardPanel::GetDefault(), nullptr);
  EXPECT_EQ(UICommonSelectRewardPanel::GetDefault()->Groups().size(), 1u);
  WidgetsFace::Get().HideSelectRewardPanel();
  // The hidden panel is gone only after a frame, so the default is checked after the step.
  frames.Step();
  EXPECT_EQ(UICommonSelectRewardPanel::GetDefault(), nullptr);

  ASSERT_NE(Core::UI::Manager::instance(), nullptr);
  // The same record goes in both as an item and as a change, and the reward list must end with one
  // entry, not two.
  WidgetsFace::Get().ShowPackageOpen({widgets_test::Record(1001, 3)}, {widgets_test::Record(1001, 3)}, nullptr);
  ASSERT_TRUE(UICommonRewardPanel::IsOpened());
  EXPECT_EQ(Data::RewardItem::Main::RewardItem()->RewardItemList.size(), 1u);
  UICommonRewardPanel::CloseAll(true);
  frames.Step();
}

TEST_F(MirelWidgetsTest, TheCashShopOpensTheCostumePanelThroughTheFace) {
  widgets_test::RewardObserver observer;
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  ASSERT_NE(Core::UI::Manager::instance(), nullptr);
  // No main scene starts in this test, so the manager is made directly.
  RewardManager::MakeInstance();
  widgetsTutorials.nextHandle = 0;  // no directing view opens
  // An exchange first stays for the costumes that follow it.
  WidgetsFace::Get().SetCashShopCostumeRewardExchangeData({});
  // Even an empty list of changes opens the panel, since the face opens it before handing over the
  // data.
  ASSERT_TRUE(UICostumeRewardPanel::IsOpened());
  WidgetsFace::Get().SetCashShopCostumeRewardData({widgets_test::Record(1001, 1)});
  UICostumeRewardPanel* panel = UICostumeRewardPanel::Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Items().size(), 1u);
  EXPECT_NE(panel->CurState(), UICostumeRewardPanel::StepState::Opening);  // no directing view: on at once
  engine::testing::LogCapture quiet;
  UICostumeRewardPanel::CloseAll(true);
  frames.Step();
}

// A screen of another subsystem holds a bare object for its model view: the
// face builds the panel there once and shows or hides its root.
TEST_F(MirelWidgetsTest, AScreensModelViewIsBuiltOnItsObjectAndItsRootShown) {
  // A bare object without the panel component, so the first call has to take the building branch.
  engine::SceneObject* holder = UiParts::Rect(nullptr, "ModelView");
  WidgetsFace::Get().ShowModelViewRoot(*holder, true);
  UIActorModelViewPanel* panel = holder->GetComponent<UIActorModelViewPanel>();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->root.Get(), nullptr);
  EXPECT_TRUE(panel->root->activeSelf());
  WidgetsFace::Get().ShowModelViewRoot(*holder, false);
  // The same pointer shows that the second call reused the panel and did not build another.
  EXPECT_EQ(holder->GetComponent<UIActorModelViewPanel>(), panel);
  EXPECT_FALSE(panel->root->activeSelf());
  // The holder was made without a parent, so the test destroys it itself.
  engine::Object::Destroy(holder);
  frames.Step();
}

}  // namespace
