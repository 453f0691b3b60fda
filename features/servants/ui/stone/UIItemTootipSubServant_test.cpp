// The summon section of a soul-stone piece's tooltip: pieces and magic
// stones against the summon's needs, the red dot and background, the
// locked content's message and the move question.
#include "features/servants/ui/stone/UIItemTootipSubServant.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/MirelPlayer.h"
#include "data/rows/GameContentsMapData.h"
#include "data/rows/GameSmStoneData.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/servants/testing/ServantTestBed.h"
#include "net/connector/records/movement.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/framework/testing/PopupWindowTemplates.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// Puts a recording object behind each service face a test needs, so a test sets the stock, level
// and lock as plain fields and then reads back the messages and requests the section caused.
class UIItemTootipSubServantTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Ids 269 and 270 match kTargetSuidRow and kTargetActorRow in the header. The free level of 30
    // is what the move test probes with levels 30 and 31.
    tables
        .Add("GameSystemValueData", R"([{"id": 1, "keyString": "move_free_lv", "value": 30},
          {"id": 269, "keyString": "summon_place_suid", "valueString": "town_01"},
          {"id": 270, "keyString": "summon_place_actor", "value": 612704000}])")
        .Open();
    bed = std::make_unique<ServantTestBed>();
    // Held comes before needed in both templates, so 12 pieces against a need of 10 must read
    // "12/10".
    bed->strings.texts["smStone_extra_tooltip_piece"] = "{0}/{1}";
    bed->strings.texts["smStone_extra_tooltip_money"] = "{0}/{1}";
    bed->strings.texts["smStone_extra_tooltip_move_popup_text_free_lv"] = "free up to {0}";
    // A summon needs 10 pieces and 500 magic stones here; the tests place their counts just below,
    // at or above these two numbers.
    row.smRequirePieceNum = 10;
    row.smSummonItemValue = 500;
    // The magic stones are static player state shared by all tests, so they are zeroed here and
    // again in TearDown to keep one test's amount out of the next.
    MirelPlayer::SetStoneMagic(0);
  }
  void TearDown() override {
    MirelPlayer::SetStoneMagic(0);
    bed.reset();
    EngineTest::TearDown();
  }
  // Gives the summon content a row and a condition text. Without this call no row is found under
  // that name and the content counts as open. Call it before Build, because the open state can
  // already be read before the first Set.
  void LockContent() {
    locked->contentsType = "guardian_go_summon";
    tutorials.firstRowsByName["guardian_go_summon"] = locked;
    // The text is keyed by the row's address, so it is found for this very object and not for an
    // equal copy.
    tutorials.conditionTexts[locked.get()] = "Reach level 12";
  }
  static UIItemTootipSubServant* Build() {
    return ServantTestBed::BuildShown("UIItemTootipSubServant", UIItemTootipSubServant::BuildTemplate)
        ->GetComponent<UIItemTootipSubServant>();
  }
  // Makes an inventory item with just a key and a count; the needs it is measured against come
  // from `row`, not from the item.
  static KVNFCopyClass::InvenItem Pieces(std::int64_t count) {
    KVNFCopyClass::InvenItem item;
    item.record().mutable_item()->set_key(7002);
    item.record().mutable_item()->set_count(count);
    return item;
  }

  // Declaration order matters below: a scoped face takes the address of the recorder declared just
  // before it, and reverse destruction removes the face while that recorder still exists.
  tablebuilder::FixtureTables tables;
  std::unique_ptr<ServantTestBed> bed;
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingContentRows contentRows;
  ScopedFace<ContentRowsFace> contentRowsFace{&contentRows};
  std::shared_ptr<GameContentsMapData> locked = std::make_shared<GameContentsMapData>();
  GameSmStoneData row;
};

// With 12 of 10 pieces and 800 of 500 stones the view is summonable, yet the lock still decides
// the dot, the background and what the button does.
TEST_F(UIItemTootipSubServantTest, ALockedContentTellsHowItOpensEvenWithEverythingHeld) {
  LockContent();
  MirelPlayer::SetStoneMagic(800);
  UIItemTootipSubServant* view = Build();
  view->Set(Pieces(12), row);
  EXPECT_TRUE(view->IsSummonable());
  EXPECT_EQ(view->BackgroundIndex(), 1);
  EXPECT_FALSE(view->_reddot->activeSelf());
  EXPECT_EQ(view->_soulStoneText->text(), "12/10");
  // The slider's maximum is the cost of 500, not the 800 held.
  EXPECT_EQ(view->_magicStoneSlider->maxValue(), 500.0f);
  view->_summonButton->onClick.Invoke();
  EXPECT_EQ(bed->TopMessages(), (std::vector<std::string>{"Reach level 12"}));
}

// One stone short (499 of 500) fails although the pieces are exactly enough, so both needs have to
// be met.
TEST_F(UIItemTootipSubServantTest, TooFewMagicStonesHideTheDotAndTheButtonDoesNothing) {
  MirelPlayer::SetStoneMagic(499);
  UIItemTootipSubServant* view = Build();
  ASSERT_TRUE(view->IsOpenContents()) << "a content without a row counts as open";
  view->Set(Pieces(10), row);
  EXPECT_FALSE(view->IsSummonable());
  EXPECT_FALSE(view->_reddot->activeSelf());
  EXPECT_EQ(view->BackgroundIndex(), 1);
  EXPECT_EQ(view->_magicStoneText->text(), "499/500");
  EXPECT_EQ(view->_soulStoneSlider->value(), 10.0f);
  // Unlike in the locked case, a click with too little stock gives no message.
  view->_summonButton->onClick.Invoke();
  EXPECT_TRUE(bed->TopMessages().empty());
  MirelPlayer::SetStoneMagic(500);
  // Setting the same view again picks up the new stock, so a view can be refilled without being
  // rebuilt.
  view->Set(Pieces(10), row);
  EXPECT_TRUE(view->IsSummonable()) << "exactly enough of both";
  EXPECT_TRUE(view->_reddot->activeSelf());
  EXPECT_EQ(view->BackgroundIndex(), 0);
}

TEST_F(UIItemTootipSubServantTest, AtTheFreeLevelTheFastMoveCostsNothingAndBothButtonsMoveToTheSummonPlace) {
  using ButtonType = Shortcut::Popup::UIPopupOpen::ButtonType;
  // The level is given to the controlled actor, which is also entered among the spawned ones.
  actors.controlActorId = 1;
  actors.spawned[1] = {};
  actors.controlActorLevel = 30;
  auto popup = UIItemTootipSubServant::MovePopup();
  auto& param = popup->Parameter();
  ASSERT_EQ(param.Contents.size(), 1u);
  // The contents are held through a base type, so the cast also proves that the question's one
  // content is the popup text.
  const auto* text = dynamic_cast<const UI::Common::PopupWindow::ContextPopupText*>(param.Contents[0].get());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Text, "free up to 30");
  ASSERT_EQ(param.Buttons.size(), 2u);
  EXPECT_EQ(param.Buttons[0]->ButtonType, ButtonType::Cancel);
  EXPECT_EQ(param.Buttons[1]->ItemKey, 7000);
  // At level 30 the price is 0, and the forced count keeps that 0 visible on the button.
  EXPECT_EQ(param.Buttons[1]->NeedItemCount, 0);
  EXPECT_TRUE(param.Buttons[1]->IsForceShowCount);
  // The first button has the Cancel type but still moves the player: it sends move type 1, and the
  // item button sends move type 2.
  param.Buttons[0]->OnClick();
  param.Buttons[1]->OnClick();
  const auto sent = bed->connector.SentOf<KVNF::cs_move_to_targetactor_req>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]->move_type(), 1);
  EXPECT_EQ(sent[1]->move_type(), 2);
  // Both values come from the system value rows 269 and 270 added in SetUp.
  EXPECT_EQ(sent[1]->target_suid(), "town_01");
  EXPECT_EQ(sent[1]->target_actor_key(), 612704000);

  // Level 31 is the first one above the free limit, so the price goes from 0 to 1 item.
  actors.controlActorLevel = 31;
  auto paid = UIItemTootipSubServant::MovePopup();
  EXPECT_EQ(paid->Parameter().Buttons[1]->NeedItemCount, 1) << "above the free level the move takes an item";
}

// The move question over the tooltip: its window joins the item tooltip's
// extra inside area while both show, and leaves it when it closes.
class SoulStoneMoveWindowTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    tables.Add("GameSystemValueData", R"([{"id": 1, "keyString": "move_free_lv", "value": 30}])").Open();
    // The popup templates have to be added before Pack so that the move window can be opened from
    // them.
    ui_test::AddPopupWindowTemplates(*this);
    Pack();
    // A fatal failure here ends SetUp and skips the test body; TearDown still runs and copes with
    // a bed that was never made.
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    bed = std::make_unique<ServantTestBed>();
    row.smRequirePieceNum = 10;
    row.smSummonItemValue = 500;
    MirelPlayer::SetStoneMagic(500);
  }
  void TearDown() override {
    MirelPlayer::SetStoneMagic(0);
    bed.reset();
    WidgetsTestBed::TearDown();
  }
  // Returns a view with exactly 10 pieces and 500 stones and no locked content, so a click on its
  // button leads to the move question.
  UIItemTootipSubServant* Summonable() {
    auto* view = ServantTestBed::BuildShown("UIItemTootipSubServant", UIItemTootipSubServant::BuildTemplate)
                     ->GetComponent<UIItemTootipSubServant>();
    KVNFCopyClass::InvenItem pieces;
    pieces.record().mutable_item()->set_key(7002);
    pieces.record().mutable_item()->set_count(10);
    view->Set(pieces, row);
    return view;
  }

  tablebuilder::FixtureTables tables;
  std::unique_ptr<ServantTestBed> bed;
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  GameSmStoneData row;
};

TEST_F(SoulStoneMoveWindowTest, TheMoveWindowKeepsTheShownTooltipOpenUntilItCloses) {
  using UI::Common::PopupWindow::UIPopupWindow;
  tooltips.singleTooltipShown = true;
  UIItemTootipSubServant* view = Summonable();
  view->_summonButton->onClick.Invoke();
  // The window opens and joins the tooltip during a frame, not within the click itself.
  frames.Step();
  ASSERT_TRUE(UIPopupWindow::IsOpened());
  engine::SceneObject* window = UIPopupWindow::Get()->sceneObject();
  EXPECT_EQ(tooltips.singleTooltipInsideObjects, (std::vector<engine::SceneObject*>{window}));
  // Another frame with the window still open must not add it a second time.
  frames.Step();
  EXPECT_EQ(tooltips.singleTooltipInsideObjects.size(), 1u) << "added once";
  // Closing through the first button must take the window out of the inside area again, which is
  // checked after one more frame.
  UIPopupWindow::Get()->Buttons()[0]->_button->onClick.Invoke();
  frames.Step();
  EXPECT_TRUE(tooltips.singleTooltipInsideObjects.empty());
}

// The recorder's shown flag is left unset here, so opening the window must not lead to a call that
// adds an inside area.
TEST_F(SoulStoneMoveWindowTest, WithoutAShownTooltipTheMoveWindowJoinsNothing) {
  using UI::Common::PopupWindow::UIPopupWindow;
  Summonable()->_summonButton->onClick.Invoke();
  frames.Step();
  ASSERT_TRUE(UIPopupWindow::IsOpened());
  EXPECT_EQ(tooltips.Count("AddSingleTooltipExtraInsideArea"), 0);
}

}  // namespace
