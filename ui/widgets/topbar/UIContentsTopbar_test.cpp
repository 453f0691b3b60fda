/*
 * Drives the top bar through its stack of content panels and its row of resource items, and checks
 * both what the bar shows and what it does to the rest of the game. The test panels write their
 * shows and hides into one shared log, so call order is checked by comparing whole logs, while
 * recording services keep the calls made to camera, HUD, items and platform. SetUp resets the
 * static values, packs the templates and creates the bar, in that order. Tests that need resource
 * rows open fixture tables of their own.
 */
#include "ui/widgets/topbar/UIContentsTopbar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Time.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "platform/web/UIGuideButton.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingSettings.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/MirelBackEventManager.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "ui/widgets/topbar/UIResourceBar.h"

namespace topbar_test {

// Built on first use and shared by all panel types. It lives as long as the process, so SetUp
// clears it; otherwise a test would compare against entries left by an earlier one.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// A content panel that writes what the bar asks of it to the log.
template <class T>
class TestPanel : public KVUI::UITemplateBehaviour<T>, public IMainLayerUIContents {
 public:
  // As static members of a template, title and hideDelay exist once per panel type. A test can
  // therefore set them before the panel is first shown, and the values stay until they are set
  // again.
  static inline std::string title;
  // Seconds between the hide and the cleanup event. At zero OnShow registers no cleanup event, so
  // no ".cleanup" line can appear in the log.
  static inline float hideDelay = 0.0f;
  // The arguments of the latest show, kept so that a test can unpack them after the push has
  // returned.
  std::vector<std::any> lastArgs;

  // Logs and keeps the arguments before it looks at the entry, so a show without an entry is still
  // recorded. With an entry, it hands the title back to the bar through TitleStr.
  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& args) override {
    Log().push_back(TypeName<T>::Short() + ".OnShow");
    lastArgs = args;
    if (!param) return;
    param->TitleStr = title;
    // The event captures nothing and writes to the static log, so it does not depend on the panel
    // when it runs later.
    if (hideDelay > 0.0f) {
      param->SetHideDelayEvent([] { Log().push_back(TypeName<T>::Short() + ".cleanup"); }, hideDelay);
    }
  }
  // A trailing "!" marks an immediate hide, which lets one log comparison check both the order and
  // the kind of each hide. Unlike OnShow, this reads the entry without a check, so param must not
  // be null.
  void OnHide(ShowUIContentsParam* param) override {
    Log().push_back(TypeName<T>::Short() + ".OnHide" + (param->IsImmediatelyHide ? "!" : ""));
  }
};

}  // namespace topbar_test

// Panels named as the bar's exception types.
class UIInventoryPanel : public topbar_test::TestPanel<UIInventoryPanel> {
 public:
  // SetUp registers the template under this same path with ".template" added, so the two strings
  // have to change together.
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() { return KVUI::UITemplateBehaviourAttribute("GUI/Templates/Test/UIInventoryPanel"); }
};
class UINPCInteractionMenu : public topbar_test::TestPanel<UINPCInteractionMenu> {
 public:
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() { return KVUI::UITemplateBehaviourAttribute("GUI/Templates/Test/UINPCInteractionMenu"); }
};

namespace topbar_test {

// PanelA, PanelB and PanelC behave alike and differ only in type and template path. Separate types
// are needed because an entry is identified by its type's name.
class PanelA : public TestPanel<PanelA> {
 public:
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() { return KVUI::UITemplateBehaviourAttribute("GUI/Templates/Test/PanelA"); }
};
class PanelB : public TestPanel<PanelB> {
 public:
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() { return KVUI::UITemplateBehaviourAttribute("GUI/Templates/Test/PanelB"); }
};
class PanelC : public TestPanel<PanelC> {
 public:
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() { return KVUI::UITemplateBehaviourAttribute("GUI/Templates/Test/PanelC"); }
};

// Gives each test a live bar with nothing pushed, an empty log, no delays and a target frame rate
// of 30.
class UIContentsTopbarTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    Log().clear();
    PanelA::title = "Alpha";
    PanelB::title = "Beta";
    PanelC::title = "Gamma";
    // Tests raise these delays and do not put them back, so they are zeroed here before the next
    // push can read them.
    PanelA::hideDelay = PanelB::hideDelay = PanelC::hideDelay = 0.0f;
    // ShowDelay and OldFrameRate are static too. A leftover delay would keep the bar's root
    // inactive after a push, and a leftover rate would look like one already saved.
    UIContentsTopbar::ShowDelay = 0.0f;
    UIContentsTopbar::OldFrameRate = 0;
    AddTemplate(std::string(UIContentsTopbar::kTemplatePath) + ".template", "UIContentsTopbar",
                UIContentsTopbar::BuildTemplate);
    AddComponentTemplate<PanelA>("GUI/Templates/Test/PanelA.template", "PanelA");
    AddComponentTemplate<PanelB>("GUI/Templates/Test/PanelB.template", "PanelB");
    AddComponentTemplate<PanelC>("GUI/Templates/Test/PanelC.template", "PanelC");
    AddComponentTemplate<UIInventoryPanel>("GUI/Templates/Test/UIInventoryPanel.template", "UIInventoryPanel");
    AddComponentTemplate<UINPCInteractionMenu>("GUI/Templates/Test/UINPCInteractionMenu.template",
                                               "UINPCInteractionMenu");
    // Comes after the last template is added and before CreateOrGetDefault, which needs the bar's
    // own template.
    Pack();
    settings.hasSetting = true;
    settings.frameLevel = 1;
    platform.hasAudioManager = true;
    // The rate the tests expect to find saved in OldFrameRate during a full-screen content and
    // restored afterwards.
    engine::Time::SetTargetFrameRate(30);
    bar = UIContentsTopbar::CreateOrGetDefault(canvas->transform());
    // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use bar
    // without checking it.
    ASSERT_NE(bar, nullptr);
    frames.Step();
  }
  // The pool of entries is static and outlives the fixture, so it is emptied last to keep entries
  // from passing into the next test.
  void TearDown() override {
    WidgetsTestBed::TearDown();
    ShowUIContentsParam::ClearPool();
  }

  std::string Title() const { return bar->titleText->text(); }
  // Gives the point to pass to input.Tap, so that a press goes through the scene's input rather
  // than straight to a handler.
  engine::Vector2 CentreOf(engine::Component* c) const {
    return engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(c->sceneObject()));
  }

  // Tests that call ReleaseDefault go on through the static functions afterwards and leave this
  // pointer alone.
  UIContentsTopbar* bar = nullptr;
};

// Takes one panel through the full cycle. What the push changes is checked first, and after the
// Back tap each change is checked again for its reversal: root, camera, frame rate and back event.
TEST_F(UIContentsTopbarTest, AMainContentEntersTheFullScreenStateAndTheBackButtonLeavesIt) {
  ShowUIContentsParam* entry = UIContentsTopbar::PushContents<PanelA>({std::string("opt")});
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Type, TypeName<PanelA>::Full());
  EXPECT_FALSE(entry->IsChild);
  EXPECT_NE(entry->Guid, -1);
  EXPECT_EQ(Title(), "Alpha");
  EXPECT_TRUE(bar->rootWnd->activeSelf());
  EXPECT_TRUE(UIContentsTopbar::IsContentsShow());
  EXPECT_TRUE(UIContentsTopbar::IsShow<PanelA>());
  EXPECT_EQ(std::any_cast<std::string>(PanelA::GetDefault()->lastArgs.at(0)), "opt");
  EXPECT_TRUE(camera.Has("SetClearCameraLayer()"));
  EXPECT_EQ(engine::Time::targetFrameRate(), UIContentsTopbar::DefaultFrameRate);
  // The push keeps the earlier rate here before it sets DefaultFrameRate; after the close the
  // field is 0 again, which stands for no saved rate.
  EXPECT_EQ(UIContentsTopbar::OldFrameRate, 30);
  EXPECT_EQ(MirelBackEventManager::Instance()->Count(), 1);

  // A frame passes between the push that activates the bar and the tap that needs the button's
  // place on the screen.
  frames.Step();
  input.Tap(CentreOf(bar->backBtn.Get()));
  // There is no "!" after OnHide: Back asks for a normal hide, not an immediate one.
  EXPECT_EQ(Log(), (std::vector<std::string>{"PanelA.OnShow", "PanelA.OnHide"}));
  EXPECT_FALSE(UIContentsTopbar::IsContentsShow());
  EXPECT_FALSE(bar->rootWnd->activeSelf());
  EXPECT_TRUE(camera.Has("RevertCameraLayer()"));
  EXPECT_EQ(engine::Time::targetFrameRate(), 30);
  EXPECT_EQ(UIContentsTopbar::OldFrameRate, 0);
  // The comparison includes the order: the window's closing sound is recorded ahead of the
  // button's click sound.
  EXPECT_EQ(platform.played, (std::vector<std::string>{"event:/es2d/ui/UI_window_close", "event:/es2d/ui/UI_common_click"}));
  EXPECT_EQ(MirelBackEventManager::Instance()->Count(), 0);
  EXPECT_TRUE(hud.Has("OnHideUI(" + TypeName<PanelA>::Full() + ")"));
}

// Replacing a main content clears the whole stack beneath it, but only after the new panel has
// been shown.
TEST_F(UIContentsTopbarTest, ANewMainContentShowsBeforeTheReplacedEntriesHideAtOnce) {
  // No frame is stepped in this test, so a cleanup in the log can only come from the immediate
  // hide and not from the delay running out.
  PanelB::hideDelay = 0.4f;
  UIContentsTopbar::PushContents<PanelA>();
  UIContentsTopbar::PushChildConents<PanelB>([] { Log().push_back("B.hideEvent"); });
  ASSERT_EQ(bar->ContentsParams().size(), 2u);
  engine::Time::SetTargetFrameRate(60);  // the player's rate stays saved from the first push
  UIContentsTopbar::PushContents<PanelC>();
  // After PanelC shows, the old entries go from the top down: PanelB with its cleanup and then its
  // hide event, and PanelA last.
  EXPECT_EQ(Log(), (std::vector<std::string>{"PanelA.OnShow", "PanelB.OnShow", "PanelC.OnShow", "PanelB.OnHide!",
                                             "PanelB.cleanup", "B.hideEvent", "PanelA.OnHide!"}));
  ASSERT_EQ(bar->ContentsParams().size(), 1u);
  EXPECT_EQ(Title(), "Gamma");
  // The full-screen state passes straight from one main content to the next, so the camera is not
  // restored in between.
  EXPECT_EQ(camera.Count("RevertCameraLayer"), 0);
  UIContentsTopbar::PopContents();
  // The result is 30 and not 60: the first push saved 30, and the push of PanelC did not save over
  // it although the rate had been changed meanwhile.
  EXPECT_EQ(engine::Time::targetFrameRate(), 30);
}

// The top messages of a screen close when the screen goes: when a main
// screen opens over the field, when another replaces it and when the player
// leaves it; a child panel's opening and closing leave them.
TEST_F(UIContentsTopbarTest, TheTopMessagesCloseWhenTheirScreenGoes) {
  // The running count is 1 when PanelA opens, still 1 after the child PanelB has come and gone, 2
  // when PanelC replaces PanelA and 3 when PanelC is popped.
  UIContentsTopbar::PushContents<PanelA>();
  EXPECT_EQ(hud.Count("CloseTopMessages"), 1);
  UIContentsTopbar::PushChildConents<PanelB>(nullptr);
  UIContentsTopbar::PopContent<PanelB>();
  EXPECT_EQ(hud.Count("CloseTopMessages"), 1);
  UIContentsTopbar::PushContents<PanelC>();
  EXPECT_EQ(hud.Count("CloseTopMessages"), 2);
  UIContentsTopbar::PopContents();
  EXPECT_EQ(hud.Count("CloseTopMessages"), 3);
}

// Differs from a replacement by an ordinary panel, where the revert count stays 0: here the
// inventory takes over from PanelA, the camera is restored once and the saved rate of 30 is put
// back and cleared.
TEST_F(UIContentsTopbarTest, AnExceptionTypeRestoresTheCameraFirstAndTheInventoryKeepsTheFrameRate) {
  UIContentsTopbar::PushContents<PanelA>();
  UIContentsTopbar::PushContents<UIInventoryPanel>();
  EXPECT_EQ(camera.Count("RevertCameraLayer"), 1);
  EXPECT_EQ(engine::Time::targetFrameRate(), 30);
  EXPECT_EQ(UIContentsTopbar::OldFrameRate, 0);
}

TEST_F(UIContentsTopbarTest, APushOfATypeAlreadyStackedIsRefusedAndOnlyTheDelayResets) {
  UIContentsTopbar::PushContents<PanelA>();
  // Puts PanelB's type on the stack without showing the panel, which shows that the duplicate
  // check also counts entries holding only a hide event.
  UIContentsTopbar::PushOnlyHideEvent<PanelB>([] {});
  // Set to a value other than zero so that the reset by the refused push can be seen.
  UIContentsTopbar::ShowDelay = 2.0f;
  EXPECT_EQ(UIContentsTopbar::PushContents<PanelB>(), nullptr);
  EXPECT_EQ(UIContentsTopbar::ShowDelay, 0.0f);
  EXPECT_EQ(bar->ContentsParams().size(), 2u);
  // The refusal comes before any panel is touched: PanelB is not shown and PanelA is not hidden.
  EXPECT_EQ(Log(), (std::vector<std::string>{"PanelA.OnShow"}));
}

// Covers the two ways such an entry leaves the stack: the back key runs its callback, while
// PopOnlyHideEvent drops it silently.
TEST_F(UIContentsTopbarTest, HideEventOnlyEntriesAnswerTheBackKeyOrGoWithoutTheirCallback) {
  UIContentsTopbar::PushContents<PanelA>();
  int ran = 0;
  UIContentsTopbar::PushOnlyHideEvent<PanelA>([&] { ++ran; });  // no duplicate check
  // The back key reaches the newest entry, so the callback runs and PanelA's own entry stays.
  EXPECT_TRUE(MirelBackEventManager::Instance()->ExecuteBackEvent());
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(bar->ContentsParams().size(), 1u);
  UIContentsTopbar::PushOnlyHideEvent<PanelB>([&] { ++ran; });
  UIContentsTopbar::PopOnlyHideEvent();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(bar->ContentsParams().size(), 1u);
  // The dropped entry took its back event with it; the one left belongs to PanelA.
  EXPECT_EQ(MirelBackEventManager::Instance()->Count(), 1);
}

// The title follows the entry on top of the stack, not the one beneath the entry just removed.
// Taking PanelB from between PanelA and PanelC must leave "Gamma" rather than fall back to
// "Alpha".
TEST_F(UIContentsTopbarTest, AfterARemovalFromTheMiddleTheTopEntryKeepsTheTitle) {
  UIContentsTopbar::PushContents<PanelA>();
  UIContentsTopbar::PushChildConents<PanelB>(nullptr);
  UIContentsTopbar::PushChildConents<PanelC>(nullptr);
  EXPECT_EQ(Title(), "Gamma");
  UIContentsTopbar::PopContent<PanelB>();
  EXPECT_EQ(Title(), "Gamma");
  UIContentsTopbar::PopContent<PanelC>();
  EXPECT_EQ(Title(), "Alpha");
}

TEST_F(UIContentsTopbarTest, AChildOnAnEmptyStackLeavesTheFullScreenStateAlone) {
  // The title passed here wins over PanelB's own "Beta", which OnShow writes into the entry it is
  // given.
  UIContentsTopbar::PushChildConents<PanelB>("Child title", nullptr);
  EXPECT_FALSE(bar->rootWnd->activeSelf());
  EXPECT_EQ(Title(), "Child title");
  EXPECT_FALSE(camera.Has("SetClearCameraLayer()"));
  EXPECT_EQ(engine::Time::targetFrameRate(), 30);
  UIContentsTopbar::PopContent<PanelB>();
  EXPECT_EQ(Log(), (std::vector<std::string>{"PanelB.OnShow", "PanelB.OnHide"}));
  // Removing the last entry restores the camera even though this child never set the full-screen
  // layer.
  EXPECT_TRUE(camera.Has("RevertCameraLayer()"));
}

// Compares the two ways out for a panel with a hide delay: PopContents waits for the delay, while
// the exit button runs the cleanup in the same tap.
TEST_F(UIContentsTopbarTest, PopContentsPlaysTheHideDelaysAndTheExitButtonClosesAtOnce) {
  PanelA::hideDelay = 0.5f;
  UIContentsTopbar::PushContents<PanelA>();
  UIContentsTopbar::PopContents();
  EXPECT_EQ(Log().back(), "PanelA.OnHide");
  // The first step reaches 0.3 of the 0.5 seconds, so the cleanup is still waiting. The next one
  // brings the total to 0.7 and lets it run.
  frames.StepSeconds(0.3);
  EXPECT_EQ(Log().back(), "PanelA.OnHide");
  frames.StepSeconds(0.4);
  EXPECT_EQ(Log().back(), "PanelA.cleanup");

  // Drops the lines of the first cycle, so the comparison below covers the exit button alone.
  Log().clear();
  UIContentsTopbar::PushContents<PanelA>();
  frames.Step();
  input.Tap(CentreOf(bar->exitBtn.Get()));
  EXPECT_EQ(Log(), (std::vector<std::string>{"PanelA.OnShow", "PanelA.OnHide!", "PanelA.cleanup"}));
  EXPECT_FALSE(bar->rootWnd->activeSelf());
}

// A smaller panel that stands outside the contents canvas closes with the bar
// while it has joined the bar's hide; one that left it stays.
struct OutsidePanel : ISubLayerUIContents {
  bool shown = true;
  void Hide() override { shown = false; }
  bool IsShow() const override { return shown; }
};

TEST_F(UIContentsTopbarTest, AJoinedPanelOutsideTheContentsCanvasClosesWithTheBar) {
  // Two panels that differ only in having left again, so the result shows that RemoveSubLayerPanel
  // took effect and not merely that the bar hid something.
  OutsidePanel joined;
  OutsidePanel left;
  UIContentsTopbar::AddSubLayerPanel(&joined);
  UIContentsTopbar::AddSubLayerPanel(&left);
  UIContentsTopbar::RemoveSubLayerPanel(&left);
  UIContentsTopbar::PushContents<PanelA>();
  UIContentsTopbar::Hide(true, false);
  EXPECT_FALSE(joined.shown);
  EXPECT_TRUE(left.shown);
  // The bar was given the address of a local, so it has to be taken out before joined goes out of
  // scope.
  UIContentsTopbar::RemoveSubLayerPanel(&joined);
}

// The push itself succeeds at once; only the activation of the root waits. Stepping 0.6 seconds
// passes the 0.5 second delay.
TEST_F(UIContentsTopbarTest, ADelayedShowActivatesTheBarAfterTheDelay) {
  UIContentsTopbar::ShowDelay = 0.5f;
  UIContentsTopbar::PushContents<PanelA>();
  EXPECT_FALSE(bar->rootWnd->activeSelf());
  frames.StepSeconds(0.6);
  EXPECT_TRUE(bar->rootWnd->activeSelf());
}

// Callers of other subsystems reach a panel by its type's name, once the
// panel's subsystem has made its type known to the template registry.
TEST_F(UIContentsTopbarTest, APanelTypeOpensAndShowsByItsNameOnceRegistered) {
  const std::string type = TypeName<PanelB>::Full();
  EXPECT_FALSE(UIContentsTopbar::IsShowType(type));
  // An unknown name gives nullptr, so callers that use names have to check the result.
  EXPECT_EQ(UIContentsTopbar::PushContentsOfType("UINoSuchPanel", {}), nullptr);
  PanelB::Register();
  ShowUIContentsParam* entry = UIContentsTopbar::PushContentsOfType(type, {std::string("tab")});
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(entry->IsChild);
  EXPECT_TRUE(UIContentsTopbar::IsShowType(type));
  EXPECT_TRUE(UIContentsTopbar::IsShow<PanelB>());
  EXPECT_EQ(std::any_cast<std::string>(PanelB::GetDefault()->lastArgs.at(0)), "tab");
  EXPECT_EQ(Title(), "Beta");
  // Calls the handler directly, so no frame has to pass to place the button for a tap.
  bar->OnClickBackBtn();
  EXPECT_FALSE(UIContentsTopbar::IsShowType(type));
  UIContentsTopbar::ReleaseDefault();
  // The same name opened the panel above, so what has changed is the release of the bar.
  EXPECT_EQ(UIContentsTopbar::PushContentsOfType(type, {}), nullptr);
}

// The static functions must hold up when no bar exists: pushes give nullptr, queries give false
// and Hide does nothing. The empty log confirms that no panel was reached.
TEST_F(UIContentsTopbarTest, TheBarWithoutItsInstanceAnswersNothing) {
  UIContentsTopbar::ReleaseDefault();
  EXPECT_EQ(UIContentsTopbar::PushContents<PanelA>(), nullptr);
  EXPECT_FALSE(UIContentsTopbar::IsContentsShow());
  EXPECT_FALSE(UIContentsTopbar::IsShow<PanelA>());
  UIContentsTopbar::Hide(true, false);
  EXPECT_TRUE(Log().empty());
}

// Uses plain TEST, since the name is worked out from two texts and needs neither a scene nor a
// bar.
TEST(UIContentsTopbarNames, ResourceLayerNamesByPanelAndOption) {
  struct Case {
    const char* type;
    const char* option;
    const char* layer;
  };
  // The options are matched with their case: "stamp_Battle" gives "stamp_battle", while
  // "stamp_battle" falls back to "stamp_select". The shop case returns its option unchanged, other
  // options of the enchant panel share "blacksmith", and an unknown panel gives an empty name.
  const Case cases[] = {
      {"UIEnchantSystemPanel", "enchantSuccession", "blacksmith_enchantsuccession"},
      {"UIEnchantSystemPanel", "enchant", "blacksmith"},
      {"UIEnchantSystemPanel", "", "blacksmith"},
      {"UIInGameShopPanel", "shop_material_01", "shop_material_01"},
      {"UIMakingPanel", "cook_01", "craft_cook"},
      {"UIStampPanel", "stamp_Battle", "stamp_battle"},
      {"UIStampPanel", "stamp_battle", "stamp_select"},
      {"UIInstantDungeon", "DAYIL_DUNGEON", "instant_dungeon_daily"},
      {"UIInventoryPanel", "", "bag"},
      {"UISomethingElse", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(UIContentsTopbar::GetResourceLayerName(c.type, c.option), c.layer) << c.type;
}

// The bag's row lists "101", "0" and "x2": only the gold stands in the bar.
TEST_F(UIContentsTopbarTest, KeysThatAreZeroOrNoNumberAreLeftOutOfTheResourceBar) {
  // The -1 is what a key text with anything but digits, such as "x2", turns into.
  const std::vector<int> keys{101, 0, -1};
  bar->SetResourceBar(&keys, true);
  const std::vector<UIResourceBar*> shown = bar->ShownResourceItems();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->ItemKey(), 101);
  EXPECT_TRUE(shown[0]->IsCombineStorage());
}

// While enabled the bar recounts its shown items of a resource that
// changed, with or without the storage as their row says; a new set of
// keys replaces the items shown; disabled it listens no more.
TEST_F(UIContentsTopbarTest, TheShownItemsFollowTheirResourcesChangesWhileTheBarIsEnabled) {
  // The bar is enabled from SetUp on and must have subscribed exactly once; a second subscription
  // would recount twice for each change.
  ASSERT_EQ(items_.resourceItemEvents.size(), 1u);
  const std::vector<int> keys{101, 102};
  bar->SetResourceBar(&keys, false);
  // The two counts of 101 differ on purpose, so the text shows which was read: 900 without the
  // storage, 1500 with it. They are set after the items are shown, so the items still hold their
  // earlier counts.
  items_.haveInvenItemCounts[101] = 900;
  items_.itemCounts[101] = 1500;
  items_.haveInvenItemCounts[102] = 7;
  // Looks the item up afresh on each call, because a new SetResourceBar may put other pooled items
  // on the bar. Gives nullptr when the key is not shown.
  auto shownOf = [&](int key) -> UIResourceBar* {
    for (UIResourceBar* item : bar->ShownResourceItems())
      if (item->ItemKey() == key) return item;
    return nullptr;
  };
  items_.RaiseUpdateResourceItems(101, 900);
  ASSERT_EQ(bar->ShownResourceItems().size(), 2u);
  ASSERT_NE(shownOf(101), nullptr);
  EXPECT_EQ(shownOf(101)->CountText(), UIResourceBar::FormatCount(900));
  // 7 is available by now, so the "0" proves that only the items of the raised key were recounted.
  EXPECT_EQ(shownOf(102)->CountText(), "0");  // its resource did not change
  bar->SetResourceBar(&keys, true);
  items_.itemCounts[101] = 1600;
  items_.RaiseUpdateResourceItems(101, 1600);
  // The items of the earlier keys went back to the pool: two stand on the bar.
  EXPECT_EQ(bar->ShownResourceItems().size(), 2u);
  // Now that the row counts the storage, the text follows itemCounts, while the count without it
  // is still 900.
  EXPECT_EQ(shownOf(101)->CountText(), UIResourceBar::FormatCount(1600));
  bar->sceneObject()->SetActive(false);
  EXPECT_TRUE(items_.resourceItemEvents.empty());
}

// A bar row's key texts read digits only, so
// leading zeros keep a key however long the text, a text with anything else
// gives -1 and an empty one 0; only the item keys stand in the bar.
TEST_F(UIContentsTopbarTest, ARowsKeyTextsReadAsDigitsOnly) {
  tablebuilder::FixtureTables tables;
  tables
      .Add("GameUIResourceBarData", R"([{"key": 1, "layer_name": "bag",
          "resource_key": ["101", "0000000102", "", "x2", "+5", " 7"], "check_storage": true}])")
      .Open();
  const UIContentsTopbar::ResourceTypes types = bar->GetResourceTypes_LayerName("bag");
  EXPECT_TRUE(types.hasKeys);
  EXPECT_TRUE(types.checkStorage);
  // Each text keeps its place in the list: "0000000102" gives 102, the empty text 0, and "x2",
  // "+5" and " 7" give -1 each, since a sign or a space is not a digit.
  EXPECT_EQ(types.keys, (std::vector<int>{101, 102, 0, -1, -1, -1}));
  // The panel's name leads to the layer "bag" and so to the row above; of its six keys only 101
  // and 102 become items.
  bar->ShowResourceBar_new("UIInventoryPanel", "");
  const std::vector<UIResourceBar*> shown = bar->ShownResourceItems();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->ItemKey(), 101);
  EXPECT_EQ(shown[1]->ItemKey(), 102);
}

// A panel's first argument picks its row when it is a text; any other
// first argument leaves the option empty.
TEST_F(UIContentsTopbarTest, TheFirstArgumentIsTheRowsOptionOnlyWhenItIsAText) {
  tablebuilder::FixtureTables tables;
  tables
      .Add("GameUIResourceBarData", R"([{"key": 1, "layer_name": "shop_material_01", "resource_key": ["101"]},
          {"key": 2, "layer_name": "craft_cook", "resource_key": ["102"], "check_storage": true},
          {"key": 3, "layer_name": "craft", "resource_key": ["103"]}])")
      .Open();
  struct Case {
    const char* type;
    std::vector<std::any> args;
    std::vector<int> keys;
    bool storage;
  };
  // With "cook_01" first, the making panel finds "craft_cook" and key 102. With 5 first, the text
  // behind it is ignored and "craft" gives 103, the same as with no arguments. The shop panel
  // without a text option finds no row, so its keys stay empty.
  const std::vector<Case> cases = {
      {"UIInGameShopPanel", {std::any(std::string("shop_material_01"))}, {101}, false},
      {"UIMakingPanel", {std::any(std::string("cook_01")), std::any(7)}, {102}, true},
      {"UIMakingPanel", {std::any(5), std::any(std::string("cook_01"))}, {103}, false},
      {"UIMakingPanel", {}, {103}, false},
      {"UIInGameShopPanel", {std::any(3)}, {}, false},
  };
  for (const Case& c : cases) {
    const UIContentsTopbar::ResourceTypes types = bar->GetResourceInfo(c.type, c.args);
    EXPECT_EQ(types.keys, c.keys) << c.type;
    EXPECT_EQ(types.checkStorage, c.storage) << c.type;
  }
}

// The bar's guide button follows the guide key of the row looked up, and
// hides for a row without one or for no row at all.
TEST_F(UIContentsTopbarTest, TheGuideButtonFollowsTheRowsGuideKey) {
  // The second row spells its guide key as the text "null", which has to count as having no guide.
  tablebuilder::FixtureTables tables;
  tables
      .Add("GameUIResourceBarData", R"([{"key": 1, "layer_name": "bag", "resource_key": ["101"],
          "topbar_guide_key": "guide_bag"},
          {"key": 2, "layer_name": "shop", "resource_key": ["101"], "topbar_guide_key": "null"}])")
      .Open();
  ASSERT_NE(bar->guideButton.Get(), nullptr);
  EXPECT_FALSE(bar->guideButton->sceneObject()->activeSelf());
  // The returned keys are not needed here; the lookup itself also updates the guide button.
  bar->GetResourceTypes_LayerName("bag");
  EXPECT_TRUE(bar->guideButton->sceneObject()->activeSelf());
  EXPECT_EQ(bar->guideButton->_key, "guide_bag");
  bar->GetResourceTypes_LayerName("shop");
  EXPECT_FALSE(bar->guideButton->sceneObject()->activeSelf());
  // Shows the button again first, so that hiding it can only be the work of the lookup that finds
  // no row.
  bar->GetResourceTypes_LayerName("bag");
  bar->GetResourceTypes_LayerName("nothing");
  EXPECT_FALSE(bar->guideButton->sceneObject()->activeSelf());
}

// The bars the pool builds wear the picture the template gave its model
// item's charge button.
TEST_F(UIContentsTopbarTest, PooledResourceBarsWearTheModelBarsChargePicture) {
  const auto plus = std::make_unique<engine::Sprite>("plus", 8, 8);
  engine::Image* model = bar->_uiViewResource->_buttonResourceCharge->sceneObject()->GetComponent<engine::Image>();
  ASSERT_NE(model, nullptr);
  // Has to happen before SetResourceBar, because the pooled items take over the model's picture as
  // it is when they are built.
  model->SetSprite(plus.get());
  const std::vector<int> keys{101, 102};
  bar->SetResourceBar(&keys, true);
  const std::vector<UIResourceBar*> shown = bar->ShownResourceItems();
  ASSERT_EQ(shown.size(), 2u);
  for (const UIResourceBar* item : shown) {
    EXPECT_EQ(item->_buttonResourceCharge->sceneObject()->GetComponent<engine::Image>()->sprite(), plus.get());
  }
}

// The bar runs along the top of the screen: Back at the left end, the guide
// button after the title, Exit at the right end, none over another, and a
// tap at each one's centre is its own.
TEST_F(UIContentsTopbarTest, BackGuideAndExitStandApartAlongTheTopAndTakeTheirTaps) {
  tablebuilder::FixtureTables tables;
  tables.Add("GameUIResourceBarData", R"([{"key": 1, "layer_name": "bag", "resource_key": ["101"],
          "topbar_guide_key": "guide_bag"}])")
      .Open();
  UIContentsTopbar::PushContents<PanelA>();
  // Looking up a row with a guide key is what makes the guide button visible, and a hidden button
  // could not be tapped.
  bar->GetResourceTypes_LayerName("bag");
  // Lets a frame pass before the screen areas are measured.
  frames.Step();
  ASSERT_TRUE(bar->guideButton->sceneObject()->activeInHierarchy());
  const auto area = [](engine::Component* c) { return engine::testing::UiTestScene::ScreenRectOf(c->sceneObject()); };
  const engine::Rect screen = area(canvas);
  const engine::Rect back = area(bar->backBtn.Get());
  const engine::Rect guide = area(bar->guideButton.Get());
  const engine::Rect exit = area(bar->exitBtn.Get());
  const engine::Rect resources = area(bar->_sceneObjectResourceGroup->transform());
  EXPECT_LT(back.xMin(), screen.xMin() + 100) << "Back at the left end";
  EXPECT_GT(exit.xMax(), screen.xMax() - 100) << "Exit at the right end";
  // The vertical axis grows upwards, so a lower edge within 100 of the screen's yMax means that
  // the whole button lies in the top strip.
  for (const engine::Rect& a : {back, guide, exit}) EXPECT_GT(a.yMin(), screen.yMax() - 100) << "along the top";
  EXPECT_FALSE(back.Overlaps(guide));
  EXPECT_FALSE(guide.Overlaps(exit));
  EXPECT_FALSE(guide.Overlaps(resources));
  EXPECT_FALSE(exit.Overlaps(resources));

  // The guide's press: the first thing the touch ray finds there is the
  // guide button's own.
  EXPECT_EQ(engine::testing::UiTestScene::TakerAtCentreOf(bar->guideButton->sceneObject()),
            bar->guideButton->sceneObject());

  input.Tap(CentreOf(bar->exitBtn.Get()));
  EXPECT_FALSE(UIContentsTopbar::IsContentsShow()) << "the tap reached Exit";
  // Exit has closed the bar, so it has to be opened again before Back can be tested.
  UIContentsTopbar::PushContents<PanelA>();
  frames.Step();
  input.Tap(CentreOf(bar->backBtn.Get()));
  EXPECT_FALSE(UIContentsTopbar::IsContentsShow()) << "the tap reached Back";
}

// Anything below 1 reads "0", so a negative count never shows a minus sign.
TEST(UIContentsTopbarNames, CountsShowThousandsSeparatorsAndZeroBelowOne) {
  EXPECT_EQ(UIResourceBar::FormatCount(1234567), "1,234,567");
  EXPECT_EQ(UIResourceBar::FormatCount(999), "999");
  EXPECT_EQ(UIResourceBar::FormatCount(0), "0");
  EXPECT_EQ(UIResourceBar::FormatCount(-5), "0");
}

}  // namespace topbar_test
