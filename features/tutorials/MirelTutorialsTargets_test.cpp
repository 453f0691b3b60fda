// Screens register their list rows and scroll panels through the tutorials'
// face; a step then finds them in the target registry the way the forced and
// guide tutorials search: by tag and by the value the row shows now.
#include "features/tutorials/MirelTutorials.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "features/tutorials/data/ActionTypeEnumInt.h"
#include "features/tutorials/data/DataAction.h"
#include "features/tutorials/overlay/UITutorial.h"
#include "features/tutorials/targets/MirelTutorialTargetControl.h"
#include "features/tutorials/targets/TutorialRegister.h"
#include "features/tutorials/targets/TutorialTargetItem.h"
#include "features/tutorials/testing/TutorialTestBed.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/widgets/tabs/UIScrollRectTabItem.h"
#include "ui/widgets/tabs/UIScrollViewTab.h"

namespace {

using Data::Tutorial::ActionTypeEnumInt;
using Data::Tutorial::DataAction;

// A panel that scrolls to the key it is asked for.
class ScrollPanel : public engine::Behaviour, public ITutorialMoveScrollview {
 public:
  std::vector<int> asked;
  int TutorialMoveToScrollView(int valueType, int value) override {
    asked.push_back(value);
    return valueType == 0 ? kMoved : kNotYet;
  }
};

class MirelTutorialsTargetsTest : public TutorialTestBed {
 protected:
  void SetUp() override {
    TutorialTestBed::SetUp();
    face = std::make_unique<MirelTutorials>();
    faceSlot = std::make_unique<ScopedFace<TutorialsFace>>(face.get());
    for (int i = 0; i < kTabs; ++i) keys.push_back("tab_" + std::to_string(i));
  }
  void TearDown() override {
    faceSlot.reset();
    face.reset();
    TutorialTestBed::TearDown();
  }
  static std::shared_ptr<DataAction> Step(const std::string& tag, int order,
                                          int type = ActionTypeEnumInt::CLICK_TAG_ID) {
    auto action = std::make_shared<DataAction>();
    action->ActionTypeInt = type;
    action->TargetTagid = tag;
    action->TargetOrder = order;
    return action;
  }
  MirelTutorialTargetControl& Targets() { return Manager().TargetControl(); }
  // The strip cell that shows the tab of `index` now; none when no cell does.
  UIScrollRectTabItem* Showing(UIScrollViewTab& strip, int index) {
    for (UIScrollRectTabItem* cell : strip.ScrollView()->GetPhysicsArray())
      if (cell && cell->sceneObject()->activeSelf() && cell->Index() == index) return cell;
    return nullptr;
  }

  static constexpr int kTabs = 12;
  std::vector<std::string> keys;
  std::unique_ptr<MirelTutorials> face;
  std::unique_ptr<ScopedFace<TutorialsFace>> faceSlot;
};

// A strip of more tabs than it has cells: scrolled along, a cell made for an
// early tab shows a later one, and a step naming the later tab finds it.
TEST_F(MirelTutorialsTargetsTest, AStepFindsARecycledTabCellByThePlaceItShowsNow) {
  UIScrollViewTab* strip = UIScrollViewTab::Build(hudCanvas->transform(), {300, 80}, {0, 0});
  strip->InitTab(&keys, nullptr, 0, true, nullptr, nullptr);
  frames.Step(3);
  UIScrollRectTabItem* first = Showing(*strip, 0);
  ASSERT_NE(first, nullptr);
  ASSERT_LT(static_cast<int>(strip->ScrollView()->GetPhysicsArray().size()), kTabs)
      << "the strip recycles its cells";
  std::shared_ptr<TutorialTargetItem> found =
      Targets().FindTarget(Step(UIScrollRectTabItem::kTutorialTag, 1), false);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Target(), first->_buttonButton->sceneObject());

  strip->ScrollView()->SetContentsPosition(kTabs - 1);
  frames.Step(3);
  UIScrollRectTabItem* last = Showing(*strip, kTabs - 1);
  ASSERT_NE(last, nullptr);
  found = Targets().FindTarget(Step(UIScrollRectTabItem::kTutorialTag, kTabs), false);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Target(), last->_buttonButton->sceneObject());
  EXPECT_EQ(found->TargetRegisterType, TutorialRegister::RegisterType::DYNAMIC_ITEM);
  ASSERT_EQ(Showing(*strip, 0), nullptr) << "scrolled to the end, no cell shows the first tab";
  EXPECT_FALSE(Targets().FindTarget(Step(UIScrollRectTabItem::kTutorialTag, 1), false));
}

// The overlay focused on the found cell hands the player's tap to the tab the
// cell shows now: the registration is the cell's own button.
TEST_F(MirelTutorialsTargetsTest, ATapOnTheFocusOfAFoundTabCellSelectsTheTabItShowsNow) {
  engine::testing::UiTestScene::MakeEventSystem();
  UIScrollViewTab* strip = UIScrollViewTab::Build(hudCanvas->transform(), {300, 80}, {0, 0});
  std::vector<int> selected;
  strip->InitTab(&keys, [&selected](int tab) { selected.push_back(tab); }, 0, true, nullptr, nullptr);
  frames.Step(3);
  strip->ScrollView()->SetContentsPosition(kTabs - 1);
  frames.Step(3);
  std::shared_ptr<TutorialTargetItem> found =
      Targets().FindTarget(Step(UIScrollRectTabItem::kTutorialTag, kTabs), false);
  ASSERT_TRUE(found);
  engine::SceneObject* root =
      engine::SceneObject::CreateWith<engine::RectTransform>("UITutorial", tutorialCanvas->transform());
  UITutorial::BuildTemplate(*root);
  engine::RectTransform::Of(root)->SetStretch();
  UITutorial* overlay = root->GetComponent<UITutorial>();
  overlay->SetTouchAreaBtnEvent([overlay] { overlay->PlayTargetUIClickEvent(); });
  frames.Step();
  overlay->Show();
  const UITutorial::FocusFlags flags =
      overlay->SetFocusArea(UITutorial::kEventUI, 0, found->Target(), found->TargetRectFrame(), nullptr, false);
  EXPECT_TRUE(flags.isClickEvent) << "the target has a control to hand the tap to";
  frames.Step();
  engine::testing::UiTestInput input{frames};
  input.Tap(engine::testing::UiTestScene::CentreOf(found->TargetRectFrame()));
  EXPECT_EQ(selected, (std::vector<int>{kTabs - 1}));
}

// A scroll panel registered for scroll steps is the registration a scroll
// step's search finds, and its panel is the one asked to scroll.
TEST_F(MirelTutorialsTargetsTest, AScrollStepFindsTheRegisteredPanelAndAsksItToScroll) {
  engine::SceneObject* object =
      engine::SceneObject::CreateWith<engine::RectTransform>("List", hudCanvas->transform());
  auto* panel = object->AddComponent<ScrollPanel>();
  face->RegisterScrollTarget(*object, *panel, *panel, "d_some_list_scroll");
  std::shared_ptr<TutorialTargetItem> found =
      Targets().FindTarget(Step("d_some_list_scroll", 0, ActionTypeEnumInt::MOVE_SCROLL_VIEW), false);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Target(), object);
  EXPECT_EQ(found->TargetRegisterType, TutorialRegister::RegisterType::MOVE_SCROLL_VIEW);
  ASSERT_NE(found->Register(), nullptr);
  ITutorialMoveScrollview* mover = found->Register()->MoveScrollview();
  ASSERT_EQ(mover, static_cast<ITutorialMoveScrollview*>(panel));
  EXPECT_EQ(mover->TutorialMoveToScrollView(0, 42), ITutorialMoveScrollview::kMoved);
  EXPECT_EQ(panel->asked, (std::vector<int>{42}));
}

}  // namespace
