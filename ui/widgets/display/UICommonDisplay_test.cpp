/*
 * Checks how display orders become popups, HUD calls, chat lines and submit requests. The fixture
 * puts a hand-built popup view under the popup manager and recorders behind the service faces; a
 * test sends a record with Show, presses buttons or steps frames, then compares the shown text,
 * the tracked list, the recorded calls and the submits. The derived fixture does the same for the
 * sectioned window, whose ad answers are played back by calling the callbacks the shop recorder
 * kept.
 */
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
#include "net/connector/records/shop.pb.h"
#include "services/testing/RecordingCashShop.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingDungeons.h"
#include "data/strings/GameStringLookup.h"
#include "services/testing/RecordingHud.h"
#include "ui/framework/testing/StringFixture.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/framework/UIViewText.h"
#include "ui/widgets/display/CommonDisplayPopupWindow.h"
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

// The sub id is ten times the id, so a test can tell which of the two was sent. button_type stays
// unset, which gives the plain top message.
KVNF::CommonDisplay Order(int id, int layer, int viewType, const std::string& text) {
  KVNF::CommonDisplay r;
  r.set_id(id);
  r.set_sub_id(id * 10);
  r.set_layer(layer);
  r.set_view_type(viewType);
  r.mutable_text()->set_context(text);
  return r;
}

// View type 4 is the message box. The text carries the id, so Shown() tells which box is up: id 7
// reads "text 7".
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
    // The hook goes before the reset, so no frame calls UIPopupManager::Update on a manager
    // already reset.
    engine::Engine::RemoveFrameHook(popupHook_);
    UIPopupManager::Reset();
    WidgetsTestBed::TearDown();
  }
  // Fills the view's fields by hand with bare child objects, in place of a loaded template.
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
  // The dash marks a hidden view, so it cannot be mistaken for a box with empty contents.
  std::string Shown() const { return view->IsShow() ? view->Request()->mainContents : "-"; }
  // Pairs of submit type and submit id in the order sent: 1, 0 is a decline, and 0, 44 a choice
  // with id 44.
  std::vector<std::pair<int, int>> Submits() const {
    std::vector<std::pair<int, int>> out;
    for (const auto* s : connector.SentOf<KVNF::cs_commondisplay_submit_req>())
      out.push_back({s->submit_type(), s->button_submit_id()});
    return out;
  }

  // A recorder stands before the ScopedFace that points to it, so it is destroyed after it.
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  RecordingDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};
  RecordingCashShop shop;
  ScopedFace<CashShopFace> shopFace{&shop};
  GameStringLookup stringLookup;
  ScopedFace<StringsFace> stringsFace{&stringLookup};
  UIPopupView* view = nullptr;
  UICommonDisplay* display = nullptr;
  int popupHook_ = 0;
};

TEST_F(UICommonDisplayTest, AThreeButtonBoxSendsDeclineOnItsNegativeAndAcceptOnItsPositive) {
  // Button type 3: the negative press sends submit type 1 and the positive one 0, both with submit
  // id 0. The middle caption goes unused, as this type sets no neutral action.
  Show(Box(7, 1, 3, {"No", "Maybe", "Yes"}));
  EXPECT_EQ(Shown(), "text 7");
  EXPECT_TRUE(display->IsContainDisplayItem(7));
  view->_negativeBtn->onClick.Invoke();
  EXPECT_EQ(Submits(), (std::vector<std::pair<int, int>>{{1, 0}}));
  EXPECT_FALSE(display->IsContainDisplayItem(7));
  // Box 7 has gone with its press, so box 8 takes the view at once.
  Show(Box(8, 1, 3, {"No", "Maybe", "Yes"}));
  view->_positiveBtn->onClick.Invoke();
  EXPECT_EQ(Submits(), (std::vector<std::pair<int, int>>{{1, 0}, {0, 0}}));
  const auto* sent = connector.SentOf<KVNF::cs_commondisplay_submit_req>().back();
  EXPECT_EQ(sent->id(), 8);
  EXPECT_EQ(sent->sub_id(), 80);
}

TEST_F(UICommonDisplayTest, LayoutFiveSendsThePerButtonIdsAndColoursCountsByTheirSign) {
  KVNF::CommonDisplay r = Box(9, 1, 5, {"Left", "Right"});
  // Two submit ids: the first, 7, belongs to the negative button and the second, 9, to the
  // positive.
  r.add_button_submit_id(7);
  r.add_button_submit_id(9);
  r.add_button_sub_param1(0);  // no item on the negative button
  r.add_button_sub_param2(-1);
  Show(r);
  view->_positiveBtn->onClick.Invoke();
  // The same record shows again because the press took id 9 off the tracked list.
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
  // Box 2 stands on layer 5 and this order names layer 6, so the layer step closes nothing and the
  // id check drops the order.
  KVNF::CommonDisplay again = Box(2, 6, 1, {"OK"});
  again.mutable_text()->set_context("other");
  Show(again);
  EXPECT_EQ(display->Tracked().size(), 1u);
  EXPECT_EQ(Shown(), "text 2");
}

TEST_F(UICommonDisplayTest, ATimedOutBoxLeavesTheTrackedListSoItsIdShowsAgain) {
  KVNF::CommonDisplay r = Box(3, 1, 1, {"OK"});
  // In milliseconds: 1000 is past after the 1.5 seconds stepped below.
  r.set_hide_duration(1000);
  Show(r);
  frames.StepSeconds(1.5);
  EXPECT_EQ(Shown(), "-");
  EXPECT_FALSE(display->IsContainDisplayItem(3));
  // The new layer matters: on layer 1 the layer step could have removed a stale entry, while on
  // layer 2 the box shows only if the time-out did so.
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
  // Layers 99 and 98 hold no box, so the closing seen is the work of the view types and not of the
  // layer step.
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
  // The start duration is in seconds, unlike the hide duration; the frame hook counts it down, and
  // 2.2 seconds are enough to pass it.
  r.set_start_duration(2);
  Show(r);
  EXPECT_EQ(Shown(), "-");
  frames.StepSeconds(2.2);
  EXPECT_EQ(Shown(), "text 4");
}

TEST_F(UICommonDisplayTest, WithoutAContentsLayerABoxStandsOnTheContentsDepthCanvas) {
  auto* depth = SceneObject::CreateWith<engine::RectTransform>("UIContentsCanvas")->AddComponent<engine::Canvas>();
  UIManager::_ContentsCanvas = depth;
  Show(Box(4, 1, 1, {"OK"}));
  ASSERT_EQ(Shown(), "text 4");
  EXPECT_EQ(view->Request()->targetCavnas.Get(), depth);
  // The pointer is static, so it is cleared to keep this canvas out of later tests.
  UIManager::_ContentsCanvas = nullptr;
}

TEST_F(UICommonDisplayTest, ATopMessageGoesToTheTopLineAndToTheChatInADefinedCategory) {
  struct Case {
    int chatCategory;
    int hideMs;
    std::string top;
    std::string chatLine;
  };
  // Categories 3 and 10 pass through, 99 and 0 fall back to the system one, 8. A hide time of 0
  // gives 3 seconds and 2000 gives 2; the 12 in the calls is the layer.
  const Case cases[] = {
      {3, 0, "OpenTopMessage(hello,3,12)", "PushChatingItemContext(3,hello)"},
      {10, 2000, "OpenTopMessage(hello,2,12)", "PushChatingItemContext(10,hello)"},
      {99, 0, "OpenTopMessage(hello,3,12)", "PushChatingItemContext(8,hello)"},
      {0, 0, "OpenTopMessage(hello,3,12)", "PushChatingItemContext(8,hello)"},
  };
  for (const Case& c : cases) {
    hud.calls.clear();
    chat.calls.clear();
    KVNF::CommonDisplay r = Order(5, 12, 3, "hello");
    r.set_chat_category(c.chatCategory);
    r.set_hide_duration(c.hideMs);
    Show(r);
    EXPECT_EQ(hud.calls, std::vector<std::string>{c.top}) << c.chatCategory;
    EXPECT_EQ(chat.calls, std::vector<std::string>{c.chatLine}) << c.chatCategory;
  }
}

TEST_F(UICommonDisplayTest, ATopMessageButtonSendsTheFirstSubmitIdAndClosesTheBoxesOfItsId) {
  // A box of id 6 on another layer is tracked when the button is pressed.
  Show(Box(6, 1, 1, {"OK"}));
  KVNF::CommonDisplay r = Order(6, 2, 3, "go");
  r.set_button_type(2);
  r.add_button_name()->set_context("Go");
  r.add_button_submit_id(44);
  // The open id makes the order wait until the box is gone.
  Show(r);
  EXPECT_TRUE(hud.calls.empty());
  // This press closes box 6 without sending, as its button type is 1, so the one submit at the end
  // is the message's.
  view->_positiveBtn->onClick.Invoke();
  Show(r);
  EXPECT_EQ(hud.calls, std::vector<std::string>{"OpenTopMessageWithButton(go,3,2,2,Go)"});
  // A new box of id 6, on layer 3 and opened after the message, shows that the message's action
  // closes by id at the time of the press.
  Show(Box(6, 3, 1, {"OK"}));
  ASSERT_TRUE(hud.topMessageAction);
  hud.topMessageAction();
  EXPECT_FALSE(display->IsContainDisplayItem(6));
  EXPECT_EQ(Submits(), (std::vector<std::pair<int, int>>{{0, 44}}));
  EXPECT_EQ(connector.SentOf<KVNF::cs_commondisplay_submit_req>().back()->sub_id(), 60);
}

TEST_F(UICommonDisplayTest, TheMessageViewsAndTheWaveTitleShowTheText) {
  struct Case {
    int viewType;
    int hideMs;
    std::string call;
  };
  // The view type doubles as the order's id. 2500 becomes 2.5 seconds and 0 the default of 3; the
  // wave title has its fixed 0.5, and of these calls just the type 6 one carries the layer, 4.
  const Case cases[] = {
      {5, 0, "ShowLeftMessage(line,0,0)"},
      {6, 2500, "OpenTopSubMessage(line,2.5,4)"},
      {7, 0, "OpenProgressMessage(line,3)"},
      {9, 0, "PlayWaveTitle(line,0.5)"},
  };
  for (const Case& c : cases) {
    hud.calls.clear();
    KVNF::CommonDisplay r = Order(c.viewType, 4, c.viewType, "line");
    r.set_hide_duration(c.hideMs);
    Show(r);
    EXPECT_EQ(hud.calls, std::vector<std::string>{c.call}) << c.viewType;
  }
  // None of them is tracked, and an unknown view type shows nothing.
  hud.calls.clear();
  Show(Order(11, 4, 11, "line"));
  EXPECT_TRUE(hud.calls.empty());
  EXPECT_TRUE(display->Tracked().empty());
}

TEST_F(UICommonDisplayTest, TheTowerRewardBoxHandsItsItemsToTheDungeonsAndIsNotTracked) {
  ui_test::StringFixture strings(R"([{"key": "ordeal_exchange_item_popup", "text": "Exchange"},
                                       {"key": "popUp_btn_confirm", "text": "OK"}])");
  KVNF::CommonDisplay r = Order(30, 1, 10, "");
  for (int key : {101, 102, 103}) r.add_button_sub_param1(key);
  for (std::int64_t count : {5, 6}) r.add_button_sub_param2(count);
  Show(r);
  // The third key has no count: it counts 0.
  EXPECT_EQ(dungeons.calls, std::vector<std::string>{"SetTowerOfTrialReward(101 102 103,5 6 0)"});
  ASSERT_TRUE(view->IsShow());
  EXPECT_EQ(view->Request()->mainContents, "Exchange");
  EXPECT_EQ(view->Request()->attachTemplatePath, UICommonDisplay::kTowerOfTrialRewardTemplate);
  EXPECT_TRUE(display->Tracked().empty());
  // The confirm action is empty, so the press leads to no submit.
  view->_positiveBtn->onClick.Invoke();
  EXPECT_TRUE(Submits().empty());
}

// Adds the window templates and strings to the base fixture; the orders still go through the
// display, so view type 8 is tested from its dispatch on.
class CommonDisplayPopupWindowTest : public UICommonDisplayTest {
 protected:
  void SetUp() override {
    UICommonDisplayTest::SetUp();
    ui_test::AddPopupWindowTemplates(*this);
    Pack();
  }
  // Two members share the name: without an argument it is the current window, null when none is
  // up, and with a number it builds a record.
  static UI::Common::PopupWindow::UIPopupWindow* Window() { return UI::Common::PopupWindow::UIPopupWindow::Get(); }
  static std::vector<std::string> Sections() {
    std::vector<std::string> out;
    for (auto& ref : Window()->Contents())
      if (auto* text = dynamic_cast<UI::Common::PopupWindow::UIViewText*>(ref.Get())) out.push_back(text->_label->text());
    return out;
  }
  static std::vector<std::string> Captions() {
    std::vector<std::string> out;
    for (auto& b : Window()->Buttons()) out.push_back(b->_nameText->text());
    return out;
  }
  // The argument picks the ad values: 0 adds none, 1 gives 0 cures left of 5, and a higher number
  // gives 2 of 5.
  KVNF::CommonDisplay Window(int adValues) {
    KVNF::CommonDisplay r = Order(70, 1, 8, "Revive?");
    r.mutable_title()->set_context("Fallen");
    r.set_is_closebtn(true);
    for (const char* c : {"Gold", "Gem"}) r.add_button_name()->set_context(c);
    // Three submit ids against two captions and one item key: the third
    // button has no caption (the confirm default) and no item.
    for (int id : {1, 2, 3}) r.add_button_submit_id(id);
    r.add_button_sub_param1(0);
    r.add_button_sub_param2(500);
    if (adValues > 0) {
      r.add_ad_values(adValues == 1 ? 0 : 2);
      r.add_ad_values(5);
    }
    return r;
  }

  ui_test::StringFixture strings{R"json([{"key": "popUp_deathPenaltyDesc", "text": "Penalty"},
                                         {"key": "popUp_btn_confirm", "text": "OK"},
                                         {"key": "popUp_BtnCureAd", "text": "Ad {0} ({1})"}])json"};
};

TEST_F(CommonDisplayPopupWindowTest, TheWindowShowsItsSectionsAndEachButtonSendsItsSubmitId) {
  Show(Window(0));
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->_titleText->text(), "Fallen");
  EXPECT_EQ(Sections(), (std::vector<std::string>{"Penalty", "Revive?"}));
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Gold", "Gem", "OK"}));
  // The count list holds just 500, yet the second button needs 1, its fixed count; the third has
  // run off the list and needs 0.
  EXPECT_EQ(Window()->Buttons()[1]->Request()->NeedItemCount, 1);
  EXPECT_EQ(Window()->Buttons()[2]->Request()->NeedItemCount, 0);
  Window()->Buttons()[2]->_button->onClick.Invoke();
  EXPECT_EQ(Submits(), (std::vector<std::pair<int, int>>{{0, 3}}));
  EXPECT_FALSE(UI::Common::PopupWindow::UIPopupWindow::IsOpened());
  EXPECT_TRUE(display->Tracked().empty());
}

TEST_F(CommonDisplayPopupWindowTest, WithAdValuesTheWindowWaitsForTheAdInformationAndItsAdCloses) {
  Show(Window(2));
  EXPECT_TRUE(shop.Has("SendAdInfo(4)"));
  EXPECT_EQ(Window(), nullptr);
  // Set before the answer, since the button works out whether it is pressable as it is added. The
  // empty answer has no ad-free group, so the ad unit decides.
  shop.hasAdUnitId = true;
  ASSERT_TRUE(shop.adInfoResult);
  shop.adInfoResult(KVNF::sc_ad_info_res());
  ASSERT_NE(Window(), nullptr);
  ASSERT_EQ(Captions().size(), 4u);
  EXPECT_EQ(Captions()[3], "Ad <color=#ffffff>2</color> (5)");
  UI::Common::PopupWindow::UIPopupButton* ad = Window()->Buttons()[3].Get();
  EXPECT_TRUE(ad->Request()->OnInteractable());
  ad->_button->onClick.Invoke();
  // The press plays the ad and keeps the window; a completed ad closes it.
  EXPECT_TRUE(shop.Has("ShowAds(4,0)"));
  EXPECT_TRUE(UI::Common::PopupWindow::UIPopupWindow::IsOpened());
  ASSERT_TRUE(shop.adCallback);
  // True reports a completed ad; the window is then found by its id, the text 70.
  shop.adCallback(true);
  EXPECT_FALSE(UI::Common::PopupWindow::UIPopupWindow::IsOpened());
}

TEST_F(CommonDisplayPopupWindowTest, NoAdsLeftOrNoAnswerStillOpensTheWindow) {
  Show(Window(1));
  // Two ad values are present, so the information is still asked for; the 0 left turns the number
  // red and the button off.
  shop.adInfoResult(KVNF::sc_ad_info_res());
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Captions()[3], "Ad <color=#ff0000>0</color> (5)");
  EXPECT_FALSE(Window()->Buttons()[3]->Request()->OnInteractable());
  // Closes the first window, so the next order opens a fresh one.
  Window()->Buttons()[0]->_button->onClick.Invoke();
  // Without an answer the window opens without the ad button.
  Show(Window(2));
  ASSERT_TRUE(shop.adInfoTimeOut);
  shop.adInfoTimeOut();
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Captions().size(), 3u);
}

TEST(CommonDisplayTimes, MessagesStayThreeSecondsUnlessTold) {
  EXPECT_FLOAT_EQ(UICommonDisplay::MessageSeconds(0), 3.0f);
  EXPECT_FLOAT_EQ(UICommonDisplay::MessageSeconds(1500), 1.5f);
}

}  // namespace
