#include "ui/widgets/display/UICommonDisplay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/quest.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "services/testing/RecordingConnector.h"
#include "ui/framework/UICanvasControl.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIPopupView.h"
#include "ui/framework/testing/PopupWindowTemplates.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using engine::SceneObject;
using ui_test::Child;
using ui_test::ChildButton;
using ui_test::ChildWith;

KVNF::CommonDisplay Box(int id, int layer, int buttonType, std::vector<std::string> captions = {}) {
  KVNF::CommonDisplay r;
  r.set_id(id);
  r.set_sub_id(id * 10);
  r.set_layer(layer);
  r.set_view_type(4);
  r.set_button_type(buttonType);
  r.mutable_text()->set_context("text " + std::to_string(id));
  for (const std::string& c : captions) r.add_button_name()->set_context(c);
  return r;
}

class UICommonDisplayTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    SceneObject* system = SceneObject::CreateWith<engine::RectTransform>("UISystemCanvas", canvas->transform());
    auto* control = system->AddComponent<UICanvasControl>();
    control->_Canvas = canvas;
    UIManager::_SystemCanvasObject = system;
    view = MakeView("TitleView");
    UIPopupManager::Init(view, MakeView("LeftAlaramView"));
    display = SceneObject::Create("MirelMainScene")->AddComponent<UICommonDisplay>();
    // The main scene counts the boxes' start delays down every frame.
    popupHook_ = engine::Engine::AddFrameHook(engine::FrameStage::PreUpdate, [] { UIPopupManager::Update(); });
  }
  void TearDown() override {
    engine::Engine::RemoveFrameHook(popupHook_);
    UIPopupManager::Reset();
    WidgetsTestBed::TearDown();
  }
  UIPopupView* MakeView(const char* name) {
    SceneObject* o = SceneObject::CreateWith<engine::RectTransform>(name);
    auto* v = o->AddComponent<UIPopupView>();
    v->_positiveBtn = ChildButton(*o, "Positive");
    v->_positiveBtnText = ChildWith<engine::RichTextLabel>(*o, "PositiveText");
    v->_negativeBtn = ChildButton(*o, "Negative");
    v->_negativeBtnText = ChildWith<engine::RichTextLabel>(*o, "NegativeText");
    v->_nuturalBtn = ChildButton(*o, "Neutral");
    v->_closeButton = ChildButton(*o, "Close");
    v->_backgroundButton = ChildButton(*o, "Backdrop");
    v->_titleObj = Child(*o, "Title");
    v->_titleText = ChildWith<engine::RichTextLabel>(*v->_titleObj, "TitleText");
    v->_poupTypeIcon = Child(*o, "TypeIcon");
    v->_mainContentsText = ChildWith<engine::RichTextLabel>(*o, "Main");
    v->_subContentsText = ChildWith<engine::RichTextLabel>(*o, "Sub");
    v->_inputFieldSmall = ChildWith<engine::InputField>(*o, "Input");
    v->_backGroundRawImage = ChildWith<engine::RawImage>(*o, "Dim");
    v->_timeoutText = ChildWith<engine::RichTextLabel>(*o, "Timeout");
    return v;
  }
  void Show(const KVNF::CommonDisplay& r) { display->ShowDisplay(&r); }
  std::string Shown() const { return view->IsShow() ? view->Request()->mainContents : "-"; }
  std::vector<std::pair<int, int>> Submits() const {
    std::vector<std::pair<int, int>> out;
    for (const auto* s : connector.SentOf<KVNF::cs_commondisplay_submit_req>())
      out.push_back({s->submit_type(), s->button_submit_id()});
    return out;
  }

  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  UIPopupView* view = nullptr;
  UICommonDisplay* display = nullptr;
  int popupHook_ = 0;
};

TEST_F(UICommonDisplayTest, AThreeButtonBoxSendsDeclineOnItsNegativeAndAcceptOnItsPositive) {
  Show(Box(7, 1, 3, {"No", "Maybe", "Yes"}));
  EXPECT_EQ(Shown(), "text 7");
  EXPECT_TRUE(display->IsContainDisplayItem(7));
  view->_negativeBtn->onClick.Invoke();
  EXPECT_EQ(Submits(), (std::vector<std::pair<int, int>>{{1, 0}}));
  EXPECT_FALSE(display->IsContainDisplayItem(7));
  Show(Box(8, 1, 3, {"No", "Maybe", "Yes"}));
  view->_positiveBtn->onClick.Invoke();
  EXPECT_EQ(Submits(), (std::vector<std::pair<int, int>>{{1, 0}, {0, 0}}));
  const auto* sent = connector.SentOf<KVNF::cs_commondisplay_submit_req>().back();
  EXPECT_EQ(sent->id(), 8);
  EXPECT_EQ(sent->sub_id(), 80);
}

TEST_F(UICommonDisplayTest, LayoutFiveSendsThePerButtonIdsAndColoursCountsByTheirSign) {
  KVNF::CommonDisplay r = Box(9, 1, 5, {"Left", "Right"});
  r.add_button_submit_id(7);
  r.add_button_submit_id(9);
  r.add_button_sub_param1(0);  // no item on the negative button
  r.add_button_sub_param2(-1);
  Show(r);
  view->_positiveBtn->onClick.Invoke();
  Show(r);
  view->_negativeBtn->onClick.Invoke();
  EXPECT_EQ(Submits(), (std::vector<std::pair<int, int>>{{0, 9}, {0, 7}}));
}

TEST_F(UICommonDisplayTest, ABoxOfTheSameLayerClosesFirstAndAnOpenIdIsIgnored) {
  Show(Box(1, 5, 1, {"OK"}));
  Show(Box(2, 5, 1, {"OK"}));
  EXPECT_FALSE(display->IsContainDisplayItem(1));
  EXPECT_TRUE(display->IsContainDisplayItem(2));
  EXPECT_EQ(Shown(), "text 2");
  KVNF::CommonDisplay again = Box(2, 6, 1, {"OK"});
  again.mutable_text()->set_context("other");
  Show(again);
  EXPECT_EQ(display->Tracked().size(), 1u);
  EXPECT_EQ(Shown(), "text 2");
}

TEST_F(UICommonDisplayTest, ATimedOutBoxLeavesTheTrackedListSoItsIdShowsAgain) {
  KVNF::CommonDisplay r = Box(3, 1, 1, {"OK"});
  r.set_hide_duration(1000);
  Show(r);
  frames.StepSeconds(1.5);
  EXPECT_EQ(Shown(), "-");
  EXPECT_FALSE(display->IsContainDisplayItem(3));
  KVNF::CommonDisplay later = Box(3, 2, 1, {"OK"});
  later.mutable_text()->set_context("later");
  Show(later);
  EXPECT_EQ(Shown(), "later");
}

TEST_F(UICommonDisplayTest, ClearingOrdersCloseByLayerIdOrSubId) {
  Show(Box(1, 1, 1, {"OK"}));
  Show(Box(2, 2, 1, {"OK"}));
  Show(Box(3, 3, 1, {"OK"}));
  KVNF::CommonDisplay bySub;
  bySub.set_view_type(2);
  bySub.set_sub_id(20);
  bySub.set_layer(99);
  Show(bySub);
  EXPECT_FALSE(display->IsContainDisplayItem(2));
  KVNF::CommonDisplay all;
  all.set_view_type(0);
  all.set_layer(98);
  Show(all);
  EXPECT_TRUE(display->Tracked().empty());
  EXPECT_EQ(Shown(), "-");
}

TEST_F(UICommonDisplayTest, ABoxWaitsItsStartDuration) {
  KVNF::CommonDisplay r = Box(4, 1, 1, {"OK"});
  r.set_start_duration(2);
  Show(r);
  EXPECT_EQ(Shown(), "-");
  frames.StepSeconds(2.2);
  EXPECT_EQ(Shown(), "text 4");
}

TEST(CommonDisplayTimes, MessagesStayThreeSecondsUnlessTold) {
  EXPECT_FLOAT_EQ(UICommonDisplay::MessageSeconds(0), 3.0f);
  EXPECT_FLOAT_EQ(UICommonDisplay::MessageSeconds(1500), 1.5f);
}

}  // namespace
