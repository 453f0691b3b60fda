// The land HUD: opened on entering a land and closed on leaving it, which
// buttons it shows on the own land, a visited land, an NPC housing capsule
// and while editing, the placement gauges' show-or-hide choice, the
// neighbour toggle against the server's answer and the gauges' texts.
#include "engine/tween/Tween.h"
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/SourcePrivateLandInformation.h"
#include "features/privateland/data/TargetInformation.h"
#include "features/privateland/testing/PrivateLandTestBed.h"
#include "features/privateland/ui/PrivateLandHudControl.h"
#include "features/privateland/ui/UIPlacementCostGuage.h"
#include "features/privateland/ui/UIPrivateLandDefault.h"
#include "net/connector/records/control_content.pb.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "core/MirelPlayer.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingTutorials.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/Sprite.h"
#include "engine/testing/PngBytes.h"
#include "engine/ui/Image.h"
#include "ui/framework/ElementSaveSprite.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIRichText.h"
#include "ui/framework/UIViewState.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using Core::UI::View::Element::ElementSaveSprite;
using Data::PrivateLand::SourcePrivateLandInformation;
using UI::PrivateLand::PrivateLandHudControl;
using UI::PrivateLand::UIPlacementCostGuage;
using UI::PrivateLand::UIPrivateLandDefault;

// A missing component counts as hidden. Only the object's own active flag is read, so a button
// under a hidden parent can still count as shown.
bool Shown(const engine::Component* component) { return component && component->sceneObject()->activeSelf(); }

// Builds the server's record of a land. The owner's guid decides whose land it is: the player's
// guid gives "Me", and any other gives "Bea". There is one cost type at 0 of 10, which makes one
// gauge, and one help count of 2 for "m_seed". An editState of 0 is used for a plain stay and 1
// for editing.
KVNF::PCControlPrivateStage_State Land(const std::string& owner, int editState) {
  KVNF::PCControlPrivateStage_State state;
  auto* info = state.mutable_default_info();
  info->set_friend_guid(owner);
  info->set_name(owner == PrivateLandTestBed::kPlayerGuid ? "Me" : "Bea");
  info->set_level(4);
  auto* cost = info->add_cost_infos();
  cost->set_point_type("bp");
  cost->set_current(0);
  cost->set_max(10);
  auto* help = info->add_help_infos();
  help->set_point_type("m_seed");
  help->set_count(2);
  state.set_state(editState);
  return state;
}

// Runs the real path from data to screen: Inform() updates the information target, the control
// hears it through its subscription, and the HUD opens from the packed template. The tests then
// read the HUD's own parts, so they depend on both the control and the HUD.
class PrivateLandHudTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    AddTemplate(std::string(UIPrivateLandDefault::kTemplatePath) + ".template", "UIPrivateLandDefault",
                [](engine::SceneObject& r) { UIPrivateLandDefault::BuildTemplate(r); });
    // Called from SetUp() and not from a constructor, so a derived fixture's override is the one
    // that runs. It comes after AddTemplate(), whose template it dresses, and before Pack().
    DressTemplates();
    Core::UI::Manager::Register<UIPrivateLandDefault>();
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    bed = std::make_unique<PrivateLandTestBed>();
    bed->strings.texts = {{"HUD_housing_level", "Lv.{0}"}, {"housing_sysmsg_32", "{0} is a neighbour"}};
    control = std::make_unique<PrivateLandHudControl>();
    // Listen() returns false while there is no information target, so the bed is made first.
    // Without the subscription no Inform() would reach the control, and each test would fail for
    // the wrong reason.
    ASSERT_TRUE(control->Listen());

  }
  void TearDown() override {
    // Windows close while the control and the bed still exist, and the two frames let the closing
    // finish. The control goes before the bed because its destructor still looks up the land's
    // information target.
    Core::UI::Manager::CloseAll(true);
    frames.Step(2);
    control.reset();
    bed.reset();
    WidgetsTestBed::TearDown();
  }
  // Set() stores the record and Update() passes it on to the subscribers; the frame after it lets
  // the opened HUD settle before a test looks at it.
  void Inform(const KVNF::PCControlPrivateStage_State& state) {
    SourcePrivateLandInformation::Get().Set(&state).Update();
    frames.Step();
  }
  UIPrivateLandDefault* Hud() { return UIPrivateLandDefault::Get(); }
  // The bundle's sprites for the built template, before it is packed.
  virtual void DressTemplates() {}

  std::unique_ptr<PrivateLandTestBed> bed;
  std::unique_ptr<PrivateLandHudControl> control;
};

// The land HUD as the sample bundle dresses it: the auto icon's two
// sprites come from the template, told apart here by their sizes.
class DressedPrivateLandHudTest : public PrivateLandHudTest {
 protected:
  static constexpr const char* kOwnAuto = "UI/Test/auto_own.png";
  static constexpr const char* kVisitAuto = "UI/Test/auto_visit.png";
  void DressTemplates() override {
    const std::string icon = "_lowerBlock/_buttonAuto/_autoIcon/";
    // Each line of the "sprites" parameter is a slot's path under the template, a colon and the
    // asset's path; slot 0 takes the own-land sprite and slot 1 the visiting one.
    SetTemplateParams(std::string(UIPrivateLandDefault::kTemplatePath) + ".template",
                      {{"sprites", icon + ElementSaveSprite::SlotName(0) + ": " + kOwnAuto + "\n" + icon +
                                       ElementSaveSprite::SlotName(1) + ": " + kVisitAuto}});
    AddAsset(kOwnAuto, engine::AssetKind::Sprite, engine::testing::Png(8, 8));
    AddAsset(kVisitAuto, engine::AssetKind::Sprite, engine::testing::Png(16, 16));
  }
  // Returns 0 when the icon or its sprite is missing, which matches neither 8 nor 16, so a lost
  // sprite fails the check instead of crashing the test.
  static int AutoIconWidth(UIPrivateLandDefault& hud) {
    const engine::Sprite* sprite = hud._autoIcon ? hud._autoIcon->sprite() : nullptr;
    return sprite ? sprite->width() : 0;
  }
};

// Goes home, visit, home, so the icon must change in both directions and not just be right on the
// first opening.
TEST_F(DressedPrivateLandHudTest, TheAutoIconWearsTheOwnLandSpriteAtHomeAndTheOtherOneOnAVisit) {
  Inform(Land(PrivateLandTestBed::kPlayerGuid, 0));
  UIPrivateLandDefault* hud = Hud();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(AutoIconWidth(*hud), 8) << "sprite 0 on the own land";
  // Another land is entered with no leaving in between. The HUD is then fetched again, so the test
  // does not lean on the window being the same object after an update.
  Inform(Land("bea", 0));
  hud = Hud();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(AutoIconWidth(*hud), 16) << "sprite 1 on another land";
  Inform(Land(PrivateLandTestBed::kPlayerGuid, 0));
  hud = Hud();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(AutoIconWidth(*hud), 8) << "back home, back to sprite 0";
}

TEST_F(PrivateLandHudTest, OpensInTheOwnLandWithItsButtonsAndClosesOnLeaving) {
  // Both contents count as open for the player. Without kContentEdit the lock button would show on
  // the own land, as the editing test below relies on.
  widgetsTutorials.openContents = {UIPrivateLandDefault::kContentRandomMove, UIPrivateLandDefault::kContentEdit};
  Inform(Land(PrivateLandTestBed::kPlayerGuid, 0));
  UIPrivateLandDefault* hud = Hud();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->_ownerLevel->text(), "Lv.4");
  EXPECT_TRUE(Shown(hud->_buttonEdit.Get()));
  EXPECT_FALSE(Shown(hud->_buttonMyHome.Get()));
  EXPECT_TRUE(Shown(hud->_buttonRandomHome.Get()));
  EXPECT_TRUE(Shown(hud->_buttonExit.Get()));
  EXPECT_FALSE(Shown(hud->_buttonEditorLock.Get()));
  EXPECT_FALSE(Shown(hud->_elementToggleBookmark.Get()));
  EXPECT_FALSE(hud->_otherProfile->activeSelf());
  EXPECT_TRUE(hud->_placementPoint->activeSelf()) << "shown on the update that reports entering";
  EXPECT_FALSE(hud->IsArrowFlipped());
  // The gauges follow the land's cost records, and Land() adds just one.
  ASSERT_EQ(hud->Gauges().size(), 1u);
  EXPECT_EQ(hud->Gauges()[0]->_value->text(), "0 / 10") << "nothing placed, nothing unsaved";
  EXPECT_EQ(hud->_cropHelpable->text(), "2");
  EXPECT_EQ(hud->_createHelpable->text(), "") << "no help count of that kind";
  EXPECT_EQ(hud->AutoIconIndex(), 0);

  // A null state record is how leaving the land is reported. The cast gives the null pointer its
  // record type, and two frames let the window finish closing.
  SourcePrivateLandInformation::Get().Set(static_cast<const KVNF::PCControlPrivateStage_State*>(nullptr)).Update();
  frames.Step(2);
  EXPECT_FALSE(UIPrivateLandDefault::IsOpened());
}

// Checks the slide by position over time: unmoved right after the call, part of the way at 0.05 s,
// and settled after 0.2 s more. The end position is measured and not written down, so the layout
// may change without touching the test.
TEST_F(PrivateLandHudTest, TheLowerBlockSlidesToTheChatOffsetAndBack) {
  Inform(Land(PrivateLandTestBed::kPlayerGuid, 0));
  UIPrivateLandDefault* hud = Hud();
  ASSERT_NE(hud, nullptr);
  engine::Transform* lower = hud->_lowerBlock->transform();
  const float rest = lower->localPosition().y;
  hud->SetChatOffset(true);
  // No frame has run since the call, so a change here would mean the position was set directly.
  EXPECT_FLOAT_EQ(lower->localPosition().y, rest) << "it slides, it does not jump";
  frames.StepSeconds(0.05);
  const float midway = lower->localPosition().y;
  frames.StepSeconds(0.2);
  const float target = lower->localPosition().y;
  // The midway checks compare distances from rest, which say nothing if rest and target are the
  // same, so the test stops here in that case.
  ASSERT_NE(rest, target);
  EXPECT_GT(std::abs(midway - rest), 0.0f);
  EXPECT_LT(std::abs(midway - rest), std::abs(target - rest));
  // Starts the slide back, then turns it round after 0.05 s. If the first slide kept running
  // beside the second, the block would be pulled away from the target.
  hud->SetChatOffset(false);
  frames.StepSeconds(0.05);
  hud->SetChatOffset(true);
  frames.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(lower->localPosition().y, target) << "the later slide replaces the running one";
  hud->SetChatOffset(false);
  frames.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(lower->localPosition().y, rest);
}

// A slide is tied to the visible HUD. The block is caught at 0.05 s, part of the way, and must
// stay at that height once the HUD is inactive, even though enough time passes for the slide to
// end.
TEST_F(PrivateLandHudTest, HidingTheHudStopsTheLowerBlocksSlide) {
  Inform(Land(PrivateLandTestBed::kPlayerGuid, 0));
  UIPrivateLandDefault* hud = Hud();
  ASSERT_NE(hud, nullptr);
  engine::Transform* lower = hud->_lowerBlock->transform();
  hud->SetChatOffset(true);
  frames.StepSeconds(0.05);
  const float midway = lower->localPosition().y;
  hud->sceneObject()->SetActive(false);
  // Asked before any frame runs, so the slide has to be stopped by the hiding itself and not by a
  // later step.
  EXPECT_FALSE(engine::Tween::IsTweening(lower));
  frames.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(lower->localPosition().y, midway) << "the slide does not run on behind the hidden HUD";
  hud->sceneObject()->SetActive(true);
}

// No content is opened here, so the lock button shows at first. The state then changes from 0 to 1
// in the same land, which must hide the buttons without undoing what the player chose for the
// gauges.
TEST_F(PrivateLandHudTest, EditingHidesTheLandButtonsAndTheGaugeChoiceStays) {
  Inform(Land(PrivateLandTestBed::kPlayerGuid, 0));
  UIPrivateLandDefault* hud = Hud();
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(Shown(hud->_buttonEditorLock.Get())) << "editing is not yet unlocked";
  // The gauges start shown in the own land, so one click hides them and flips the arrow.
  hud->_buttonCostInformation->onClick.Invoke();
  EXPECT_FALSE(hud->_placementPoint->activeSelf());
  EXPECT_TRUE(hud->IsArrowFlipped());

  // A second update for the same land. Showing the gauges again on each update, and not just on
  // entering, would fail the next two checks.
  Inform(Land(PrivateLandTestBed::kPlayerGuid, 1));
  EXPECT_FALSE(hud->_placementPoint->activeSelf()) << "a later update keeps the player's choice";
  EXPECT_TRUE(hud->IsArrowFlipped());
  for (engine::Button* button : {hud->_buttonEdit.Get(), hud->_buttonMyHome.Get(), hud->_buttonExit.Get(),
                                 hud->_buttonRandomHome.Get(), hud->_buttonEditorLock.Get(), hud->_buttonAuto.Get()}) {
    EXPECT_FALSE(Shown(button)) << button->sceneObject()->name();
  }
}

// Entering greets with the owner's name, follows the player's machine
// coins, subscribes the housing item lists, puts the chat panel away in the
// own land and the emoticon panel in any, and sets the land flag; a friend's
// land straight after greets again; leaving stops following the coins,
// unsubscribes the housing lists and clears the flag.
TEST_F(PrivateLandHudTest, EnteringGreetsTheOwnerFollowsTheCoinsAndLeavingLetsGo) {
  bed->strings.texts["housing_sysmsg_25"] = "Welcome to {0}'s land";
  // Set before entering, so the 40 can only reach Main through the binding's first call; the 55
  // below then tests a later change.
  MirelPlayer::GameMachineCoinObserver.SetValue(40);
  chat.chattingPanelShown = true;
  chat.emoticonPanelOpen = true;
  Inform(Land(PrivateLandTestBed::kPlayerGuid, 0));
  ASSERT_FALSE(bed->hud.topTexts.empty());
  EXPECT_EQ(bed->hud.topTexts.back(), "Welcome to Me's land");
  EXPECT_EQ(Main::UserGameMachineCoin, 40) << "the binding sets the coins at once";
  MirelPlayer::GameMachineCoinObserver.SetValue(55);
  EXPECT_EQ(Main::UserGameMachineCoin, 55);
  EXPECT_TRUE(chat.Has("HideChattingPanel()"));
  EXPECT_TRUE(chat.Has("HideEmoticonPanel()"));
  EXPECT_TRUE(UI::Util::UIViewState::IsPrivateLand());
  EXPECT_TRUE(bed->items.Has("SendSubscribeReq(3)")) << "the housing lists";
  EXPECT_FALSE(bed->items.Has("SendUnSubScribeReq(3)"));

  // The first entry has already recorded HideChattingPanel(), so the record is emptied, and the
  // panel is marked as shown again. Otherwise the check for the friend's land would see the old
  // call or have no panel to hide.
  chat.calls.clear();
  chat.chattingPanelShown = true;
  // Goes straight from the own land to a friend's, so OnEnter() runs a second time without
  // OnExit().
  Inform(Land("bea", 0));
  EXPECT_EQ(bed->hud.topTexts.back(), "Welcome to Bea's land");
  EXPECT_FALSE(chat.Has("HideChattingPanel()")) << "a friend's land keeps the chat panel";

  SourcePrivateLandInformation::Get().Set(static_cast<const KVNF::PCControlPrivateStage_State*>(nullptr)).Update();
  frames.Step(2);
  EXPECT_FALSE(UI::Util::UIViewState::IsPrivateLand());
  EXPECT_TRUE(bed->items.Has("SendUnSubScribeReq(3)"));
  // A value Main has not had yet: if the binding were still there, 70 would replace the 55.
  MirelPlayer::GameMachineCoinObserver.SetValue(70);
  EXPECT_EQ(Main::UserGameMachineCoin, 55) << "no longer followed";
  // The observer is static and keeps its value after the test, so it is put back to zero for the
  // tests that follow.
  MirelPlayer::GameMachineCoinObserver.SetValue(0);
}

// The toggle changes at once when pressed, and the server's answer then has the last word. Both
// outcomes are tried on one HUD: a refusal that turns it off again, then a success that leaves it
// on.
TEST_F(PrivateLandHudTest, AVisitedLandShowsTheOwnerAndTheNeighbourToggleFollowsTheAnswer) {
  widgetsTutorials.openContents = {UIPrivateLandDefault::kContentRandomMove};
  Inform(Land("bea", 0));
  UIPrivateLandDefault* hud = Hud();
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(hud->_otherProfile->activeSelf());
  EXPECT_EQ(hud->_otherNickname->text(), "Bea");
  EXPECT_FALSE(Shown(hud->_buttonEdit.Get()));
  EXPECT_FALSE(Shown(hud->_buttonEditorLock.Get()));
  EXPECT_TRUE(Shown(hud->_buttonMyHome.Get()));
  EXPECT_FALSE(hud->_placementPoint->activeSelf());
  EXPECT_FALSE(Shown(hud->_buttonCostInformation.Get()));
  EXPECT_EQ(hud->AutoIconIndex(), 1);
  ASSERT_TRUE(Shown(hud->_elementToggleBookmark.Get())) << "the owner is a user";

  // With both arguments true the toggle turns on and reports it, which is what sends the request
  // checked next.
  hud->_elementToggleBookmark->SetToggle(true, true);
  const auto sentActions = bed->connector.SentOf<KVNF::cs_housing_action_req>();
  // The list must hold something before back() is called on it, hence the assert and not an
  // expect.
  ASSERT_FALSE(sentActions.empty());
  const KVNF::cs_housing_action_req* sent = sentActions.back();
  EXPECT_EQ(sent->action(), 7);
  EXPECT_EQ(sent->target_user_guid(), "bea");
  KVNF::sc_housing_action_res full;
  full.set_action(7);
  // A result other than zero is a refusal, so the toggle that was just switched on has to go back.
  full.set_result(13);
  bed->Deliver(full);
  EXPECT_FALSE(hud->_elementToggleBookmark->IsToggle()) << "a full neighbour list leaves it off";

  hud->_elementToggleBookmark->SetToggle(true, true);
  // The result is not set and so keeps its default of zero, which counts as success and brings the
  // neighbour message.
  KVNF::sc_housing_action_res added;
  added.set_action(7);
  bed->Deliver(added);
  EXPECT_TRUE(hud->_elementToggleBookmark->IsToggle());
  EXPECT_NE(bed->hud.Count("OpenTopMessage(Bea is a neighbour"), 0);
}

// A name is typed by a player and may hold rich-text tags, which must be shown as characters and
// not take effect.
TEST_F(PrivateLandHudTest, AnOwnersNameShowsAsTextNotMarkup) {
  KVNF::PCControlPrivateStage_State land = Land("bea", 0);
  land.mutable_default_info()->set_name("<color=red>Bea");
  Inform(land);
  UIPrivateLandDefault* hud = Hud();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->_otherNickname->text(), UIRichText::Escape("<color=red>Bea"));
  // Needed beside the check above: if Escape() gave its input back unchanged, that check alone
  // would still pass.
  EXPECT_NE(hud->_otherNickname->text(), "<color=red>Bea");
}

TEST_F(PrivateLandHudTest, AnNpcHousingCapsuleKeepsTheTravelButtonsHidden) {
  // Random moving is open, as in the visit to Bea where the home button shows, so what hides the
  // buttons here has to be the capsule and not a closed content.
  widgetsTutorials.openContents = {UIPrivateLandDefault::kContentRandomMove};
  // The capsule is made the current one and given its table entry and record before Inform(),
  // because the HUD picks its buttons while handling that update.
  bed->world.currentLoadCapsule = "npc-house";
  bed->world.capsuleTable.insert("npc-house");
  bed->world.capsuleRecords["npc-house"].capsuleExType = 10;
  Inform(Land("npc", 0));
  UIPrivateLandDefault* hud = Hud();
  ASSERT_NE(hud, nullptr);
  EXPECT_FALSE(Shown(hud->_buttonMyHome.Get()));
  EXPECT_FALSE(Shown(hud->_buttonRandomHome.Get()));
  EXPECT_FALSE(Shown(hud->_buttonExit.Get()));
}

// The arguments are the saved value, the value with unsaved edits and the limit. Equal values give
// the plain form; otherwise the difference is shown with its sign: 7 - 4 is +3 and 1 - 4 is -3.
// The plain form has spaces round the slash and the coloured one has none.
TEST(PlacementCostGuageText, ShowsTheSignedDifferenceOfUnsavedEdits) {
  EXPECT_EQ(UIPlacementCostGuage::ValueText(4, 4, 10), "4 / 10");
  EXPECT_EQ(UIPlacementCostGuage::ValueText(4, 7, 10), "4<color=#f6c544>(+3)</color>/10");
  EXPECT_EQ(UIPlacementCostGuage::ValueText(4, 1, 10), "4<color=#f6c544>(-3)</color>/10");
}

}  // namespace
