#include "ui/framework/UIPopupManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/shared_items.pb.h"
#include "ui/framework/MirelBackEventManager.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UICanvasControl.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupView.h"
#include "ui/framework/testing/PopupWindowTemplates.h"
#include "ui/framework/testing/StringFixture.h"
#include "services/testing/RecordingPlatform.h"

namespace popup_manager_test {

using engine::SceneObject;
using ui_test::Child;
using ui_test::ChildButton;
using ui_test::ChildWith;
using Ptr = PopupDataContext::Ptr;

struct ItemChange {
  int key;
  long long count;
};

class MessageBoxes : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    strings = std::make_unique<ui_test::StringFixture>(R"([
        {"key": "popUp_btn_confirm", "text": "OK"},
        {"key": "popUp_btn_cancel", "text": "Cancel"},
        {"key": "bossFight_lose_time", "text": "left {0}"}])");
    SceneObject* canvas = SceneObject::CreateWith<engine::RectTransform>("UISystemCanvas");
    canvas->AddComponent<engine::Canvas>();
    auto* control = canvas->AddComponent<UICanvasControl>();
    control->_Canvas = canvas->GetComponent<engine::Canvas>();
    UIManager::_SystemCanvasObject = canvas;
    center = MakeView("TitleView");
    left = MakeView("LeftAlaramView");
  }
  void TearDown() override {
    strings.reset();
    EngineTest::TearDown();
  }

  UIPopupView* MakeView(const char* name) {
    SceneObject* o = SceneObject::CreateWith<engine::RectTransform>(name);
    auto* view = o->AddComponent<UIPopupView>();
    view->_positiveBtn = ChildButton(*o, "Positive");
    view->_positiveBtnText = ChildWith<engine::RichTextLabel>(*o, "PositiveText");
    view->_negativeBtn = ChildButton(*o, "Negative");
    view->_negativeBtnText = ChildWith<engine::RichTextLabel>(*o, "NegativeText");
    view->_nuturalBtn = ChildButton(*o, "Neutral");
    view->_closeButton = ChildButton(*o, "Close");
    view->_backgroundButton = ChildButton(*o, "Backdrop");
    view->_titleObj = Child(*o, "Title");
    view->_titleText = ChildWith<engine::RichTextLabel>(*view->_titleObj, "TitleText");
    view->_poupTypeIcon = Child(*o, "TypeIcon");
    view->_mainContentsText = ChildWith<engine::RichTextLabel>(*o, "Main");
    view->_subContentsText = ChildWith<engine::RichTextLabel>(*o, "Sub");
    view->_inputFieldSmall = ChildWith<engine::InputField>(*o, "Input");
    view->_backGroundRawImage = ChildWith<engine::RawImage>(*o, "Dim");
    view->_timeoutText = ChildWith<engine::RichTextLabel>(*o, "Timeout");
    return view;
  }
  void Init() { UIPopupManager::Init(center, left); }
  static Ptr Box(const std::string& text) {
    Ptr r = PopupDataContext::Pop();
    r->SetContents(text)->SetPositiveAction([] {});
    return r;
  }
  static std::string Shown(UIPopupView* view) { return view->IsShow() ? view->Request()->mainContents : "-"; }
  static void Press(engine::Ref<engine::Button>& button) { button->onClick.Invoke(); }

  std::unique_ptr<ui_test::StringFixture> strings;
  RecordingPlatform sounds;
  ScopedFace<PlatformFace> soundsFace{&sounds};
  UIPopupView* center = nullptr;
  UIPopupView* left = nullptr;
};

TEST_F(MessageBoxes, RequestsShownBeforeTheViewsExistAreNotLost) {
  UIPopupManager::Show(Box("a"));
  UIPopupManager::Show(Box("b"));
  EXPECT_EQ(UIPopupManager::PreLoad().size(), 2u);
  Init();
  EXPECT_EQ(center->transform()->parent(), UIManager::_SystemCanvasObject->transform());
  EXPECT_EQ(Shown(center), "b");
  ASSERT_EQ(UIPopupManager::Queue().size(), 1u);
  Press(center->_positiveBtn);
  EXPECT_EQ(Shown(center), "a");
}

TEST_F(MessageBoxes, TheNewestBoxShowsAndClosingItBringsTheEarlierOneBack) {
  Init();
  Ptr first = Box("first");
  UIPopupManager::Show(first);
  UIPopupManager::Show(Box("second"));
  EXPECT_EQ(Shown(center), "second");
  EXPECT_TRUE(UIPopupManager::IsShowing()) << "the first waits in the queue";
  Press(center->_positiveBtn);
  EXPECT_EQ(Shown(center), "first");
  EXPECT_FALSE(UIPopupManager::IsShowing()) << "one box on screen, nothing queued";
  Press(center->_positiveBtn);
  EXPECT_FALSE(center->IsShow());
  EXPECT_FALSE(center->sceneObject()->activeSelf());
  EXPECT_FALSE(UIPopupManager::IsShowing());
  EXPECT_TRUE(first->IsInPool());
}

TEST_F(MessageBoxes, AFollowUpFromTheConfirmActionShowsAfterTheCloseFlow) {
  Init();
  Ptr first = PopupDataContext::Pop();
  first->SetContents("ask")->SetPositiveAction([] { UIPopupManager::Show(Box("done")); });
  UIPopupManager::Show(first);
  Press(center->_positiveBtn);
  EXPECT_EQ(Shown(center), "done");
  EXPECT_TRUE(first->IsInPool());
  EXPECT_TRUE(UIPopupManager::Queue().empty());
}

TEST_F(MessageBoxes, ADelayedRequestWaitsForScaledTime) {
  Init();
  Ptr r = Box("later");
  r->SetStartDuration(1.5f);
  UIPopupManager::Show(r);
  frames.SetFrameDelta(0.25);
  for (int i = 0; i < 5; ++i) {
    frames.Step();
    UIPopupManager::Update();
  }
  EXPECT_FALSE(center->IsShow());
  frames.Step();
  UIPopupManager::Update();
  EXPECT_EQ(Shown(center), "later");

  Ptr paused = Box("paused");
  paused->SetStartDuration(0.1f);
  UIPopupManager::Show(paused);
  engine::Time::SetTimeScale(0.0f);
  for (int i = 0; i < 5; ++i) {
    frames.Step();
    UIPopupManager::Update();
  }
  EXPECT_EQ(Shown(center), "later");
}

TEST_F(MessageBoxes, AMatchingIdBringsTheQueuedRequestBackAndDropsTheNewOne) {
  Init();
  Ptr old = Box("old notice");
  old->SetGuid("notice");
  UIPopupManager::Show(old);
  UIPopupManager::Show(Box("covering"));
  Ptr fresh = Box("new notice");
  fresh->SetGuid("notice");
  UIPopupManager::Show(fresh);
  EXPECT_EQ(Shown(center), "old notice");
  EXPECT_FALSE(fresh->IsInPool()) << "the new request is dropped, not pooled";
  EXPECT_TRUE(UIPopupManager::IsPopup("notice"));
  EXPECT_FALSE(UIPopupManager::IsPopup(""));
  UIPopupManager::Hide("notice");
  EXPECT_EQ(Shown(center), "covering");
}

TEST_F(MessageBoxes, RemovingTheSameGroupDropsWhatWaits) {
  Init();
  UIPopupManager::Show(Box("a"));
  UIPopupManager::Show(Box("b"));
  Ptr c = Box("c");
  c->RemoveSameShowGroup(true);
  UIPopupManager::Show(c);
  EXPECT_EQ(UIPopupManager::Queue().size(), 1u);  // b, displaced by c
  Press(center->_positiveBtn);
  EXPECT_EQ(Shown(center), "b");
  Press(center->_positiveBtn);
  EXPECT_FALSE(center->IsShow());
}

TEST_F(MessageBoxes, TheLeftBoxAndTheCentreBoxShowTogether) {
  Init();
  Ptr side = Box("side");
  UIPopupManager::ShowLeftAlaramPopup(side.get());
  UIPopupManager::Show(Box("centre"));
  EXPECT_EQ(Shown(left), "side");
  EXPECT_EQ(Shown(center), "centre");
  EXPECT_FALSE(side->isModal);
  EXPECT_FALSE(side->hasCloseButton);
  UIPopupManager::HIdeLeftViewPopupAll();
  EXPECT_FALSE(left->IsShow());
  EXPECT_TRUE(center->IsShow());
}

TEST_F(MessageBoxes, TheBackKeyOnAModalBoxActsAsItsCancelButton) {
  Init();
  std::vector<std::string> ran;
  Ptr r = PopupDataContext::Pop();
  r->SetContents("quit?")
      ->SetModal(true)
      ->SetPositiveAction([&] { ran.push_back("yes"); })
      ->SetNegativeAction([&] { ran.push_back("no"); });
  UIPopupManager::Show(r);
  EXPECT_TRUE(center->_backGroundRawImage->enabled());
  EXPECT_TRUE(MirelBackEventManager::Instance()->ExecuteBackEvent());
  EXPECT_EQ(ran, (std::vector<std::string>{"no"}));
  EXPECT_FALSE(center->IsShow());
  EXPECT_TRUE(r->IsInPool());
  EXPECT_FALSE(MirelBackEventManager::Instance()->HasBackEvent());
}

TEST_F(MessageBoxes, ABoxThatStaysOpenAfterItsConfirmDoesNotHoldBackLaterBoxes) {
  Init();
  int presses = 0;
  Ptr stay = PopupDataContext::Pop();
  stay->SetContents("stay")->SetPositiveAction([&] { ++presses; });
  stay->isIgnorePositiveActionClose = true;
  UIPopupManager::Show(stay);
  Press(center->_positiveBtn);
  Press(center->_positiveBtn);
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(Shown(center), "stay");
  EXPECT_FALSE(center->IsPlanHide());
  UIPopupManager::Show(Box("next"));
  EXPECT_EQ(Shown(center), "next");
}

TEST_F(MessageBoxes, TheCountdownLineAndItsEnd) {
  Init();
  int fired = 0;
  Ptr r = Box("timed");
  r->SetTimeOut(90060500.0f, [&] { ++fired; }, std::string("{0}"))->EnableFormattedTimeOut(true);
  UIPopupManager::Show(r);
  frames.Step();
  EXPECT_EQ(center->_timeoutText->text(), "01D 01:01:01");

  Ptr plain = Box("plain");
  plain->SetTimeOut(2500.0f, [&] { ++fired; }, std::string("{0}s"));
  UIPopupManager::HideAll();
  UIPopupManager::Show(plain);
  frames.SetFrameDelta(0.1);
  frames.Step();
  EXPECT_EQ(center->_timeoutText->text(), "3s");
  frames.StepSeconds(3.0);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(center->IsShow());
  frames.Step(3);
  EXPECT_EQ(fired, 1);
}

TEST_F(MessageBoxes, HideAllClearsTheScreenAndTheQueue) {
  Init();
  Ptr a = Box("a");
  Ptr b = Box("b");
  UIPopupManager::Show(a);
  UIPopupManager::Show(b);
  const Ptr shown = center->Request();
  const Ptr queued = shown == a ? b : a;
  ASSERT_TRUE(shown == a || shown == b);
  UIPopupManager::HideAll();
  EXPECT_FALSE(center->IsShow());
  EXPECT_TRUE(UIPopupManager::Queue().empty());
  // The queued request goes back to the pool; the one on screen is dropped.
  EXPECT_FALSE(shown->IsInPool());
  EXPECT_TRUE(queued->IsInPool());
}

TEST_F(MessageBoxes, AFreshRequestShowsNoButtonsAndLabelsDefaultWhenAsked) {
  Init();
  Ptr r = PopupDataContext::Pop();
  r->SetContents("plain");
  UIPopupManager::Show(r);
  EXPECT_FALSE(center->_positiveBtn->sceneObject()->activeSelf());
  EXPECT_FALSE(center->_negativeBtn->sceneObject()->activeSelf());
  EXPECT_FALSE(center->_nuturalBtn->sceneObject()->activeSelf());
  Ptr labelled = PopupDataContext::Pop();
  labelled->SetNegativeAction([] {}, std::string())->SetNeutralAction([] {}, std::string());
  EXPECT_EQ(labelled->negativeActionButtonText, "Cancel");
  EXPECT_EQ(labelled->neutralActionText, "");
  EXPECT_EQ(PopupDataContext::Pop()->SetNeutralAction([] {})->neutralActionText, "Ignore");
}

TEST_F(MessageBoxes, RequestsComeFromAPoolAndGoBackOnce) {
  PopupDataContext::Init();
  std::vector<Ptr> taken;
  for (int i = 0; i < 10; ++i) taken.push_back(PopupDataContext::Pop());
  EXPECT_EQ(PopupDataContext::PoolCount(), 0);
  Ptr extra = PopupDataContext::Pop();
  EXPECT_EQ(PopupDataContext::PoolCount(), 9);
  extra->SetTimeOut(5.0f, [] {})->EnableTimeOutAndClose(true)->SetPositiveItemCount(std::string("3"), engine::Color(1, 0, 0, 1));
  PopupDataContext::Push(extra);
  engine::testing::LogCapture quiet;
  PopupDataContext::Push(extra);
  EXPECT_EQ(PopupDataContext::PoolCount(), 10);
  Ptr again = PopupDataContext::Pop();
  EXPECT_EQ(again, extra);
  EXPECT_FALSE(again->TimeOutAndClose);
  EXPECT_EQ(again->TimeOut, 0.0f);
  EXPECT_EQ(again->positiveCountText, "");
}

TEST_F(MessageBoxes, ItemRowsMergeChangesAndKeepTheLatestRecordOfAKey) {
  Ptr r = PopupDataContext::Pop();
  r->SetItemContents(std::vector<ItemChange>{{5, 2}, {5, 3}, {9, 1}});
  ASSERT_EQ(r->InvenItemList->size(), 2u);
  EXPECT_EQ((*r->InvenItemList)[0]->item().count(), 5);
  EXPECT_EQ((*r->InvenItemList)[1]->item().key(), 9);
  std::vector<KVNF::InvenItem> records(2);
  for (auto& rec : records) rec.mutable_item()->set_key(4);
  records[0].mutable_item()->set_count(1);
  records[1].mutable_item()->set_count(8);
  r->SetItemContents(records);
  ASSERT_EQ(r->InvenItemList->size(), 1u);
  EXPECT_EQ((*r->InvenItemList)[0]->item().count(), 8);
  EXPECT_EQ(r->preset, PopupDataContext::kPresetPopupDiffItem);
}

TEST_F(MessageBoxes, AColourOfAllZerosNeverReplacesACountColour) {
  Ptr r = PopupDataContext::Pop();
  r->SetPositiveItemCount(std::string("1"), engine::Color(0, 1, 0, 1));
  r->SetPositiveItemCount(std::string(), engine::Color(0, 0, 0, 0));
  EXPECT_EQ(r->positiveCountText, "");
  EXPECT_EQ(r->positiveCountTextColor, engine::Color(0, 1, 0, 1));
}

}  // namespace popup_manager_test
