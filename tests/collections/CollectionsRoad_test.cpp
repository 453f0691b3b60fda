// The assembled client against the local servers, on the manual clock over
// loopback: the collection window opens on its categories, the equipment
// category's armour tab lists the vest's collection with the held vest as
// the only candidate of its place (the blade does not fit it), and
// registering the vest through the popup completes the collection: the
// vest leaves the bag, the completion message names the collection and its
// stat, and the stat board shows the defence gained.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/model/CollectionManager.h"
#include "features/collections/model/CollectionSlotRule.h"
#include "features/collections/ui/UICollectionContentsList.h"
#include "features/collections/ui/UICollectionInfoBoard.h"
#include "features/collections/ui/UICollectionPanel.h"
#include "features/collections/ui/UICollectionRegistPopup.h"
#include "features/collections/ui/UICollectionSelect.h"
#include "features/collections/ui/UICollectionStatBoard.h"
#include "features/collections/ui/UICollectionTitleMessage.h"
#include "services/CollectionsFace.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "tests/support/LocalRoadTest.h"

namespace {

// Keys the sample world gives its items and the vest's collection; the checks below rest on them,
// so a change in that data has to be followed here.
constexpr int kVest = 2201;
constexpr int kBlade = 2101;
constexpr int kVestCollection = 102;

// The helpers look the widgets up anew at each call and give null while the window is missing, so
// a Pump condition can poll them from before it opens.
class CollectionsRoadTest : public LocalRoadTest {
 protected:
  static UICollectionContentsList* Contents() {
    UICollectionPanel* panel = UICollectionPanel::GetDefault();
    return panel ? panel->_uiviewUicollectioncontentslist.Get() : nullptr;
  }
  static UICollectionInfoBoard* Board() {
    UICollectionContentsList* contents = Contents();
    return contents ? contents->_uiviewInfoBoard.Get() : nullptr;
  }
};

TEST_F(CollectionsRoadTest, RegisteringTheVestCompletesItsCollection) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(letGo, nullptr) << letGo;
  // The count of exactly 1 is the starting point for the later check that the bag holds 0 vests.
  ASSERT_TRUE(Pump([] { return ItemsFace::Get().GetHaveInvenItemCount(kVest) == 1; })) << "no vest";

  CollectionsFace::Get().OpenCollectionPanel();
  ASSERT_TRUE(Pump([] {
    UICollectionPanel* panel = UICollectionPanel::GetDefault();
    return panel && panel->CurShowType() == UICollectionPanel::ShowType::Select;
  }, 600)) << "the categories never showed";
  UICollectionSelect* select = UICollectionPanel::GetDefault()->_uiviewUicollectionselect.Get();
  // A wrong count stops the test here, since the next lines index the first category.
  ASSERT_EQ(select->Categories().size(), 2u);
  ASSERT_EQ(select->Progress()[0].Category, "equip");
  EXPECT_EQ(select->Progress()[0].Max, 2);
  EXPECT_TRUE(select->HasRedDot("equip")) << "the vest fits a place";
  // Card 0 stands for the same category as Progress()[0], the equipment one.
  select->Card(0)->OnClick();

  // Contents() is tested first because the window may still show its categories; the list counts
  // as loaded when no reply is awaited and the board has its results.
  ASSERT_TRUE(Pump([] { return Contents() && !Contents()->IsWaitRes() && Board()->ResultList(); }, 600));
  EXPECT_EQ(Board()->GetCurSort(), "equip_weapon");
  // Tabs count from 0: the weapon list shown first is tab 0, so 1 is the armour. Waiting for the
  // new sort as well as the reply keeps the card lookup below from reading the weapon list.
  Contents()->OnClickTab(1);
  ASSERT_TRUE(Pump([] { return !Contents()->IsWaitRes() && Board()->GetCurSort() == "equip_armor"; }, 600));
  // The condition never holds, so Pump runs its full count of 2, which gives the new cards time to
  // be drawn.
  Pump([] { return false; }, 2);
  UICollectionInfoBoardCollection* card = Board()->Card(0);
  ASSERT_NE(card, nullptr);
  ASSERT_EQ(card->Info()->Key, kVestCollection);
  // Places are numbered by order, and the vest's is 1 here, in the rule check and in the place
  // lookup below; the candidates in it count from 0.
  const auto* candidates = card->CandidatesOf(1);
  ASSERT_NE(candidates, nullptr);
  ASSERT_EQ(candidates->size(), 1u);
  EXPECT_EQ(candidates->front().InvenItemInfo->Key(), kVest);
  // Puts the blade to the slot rule directly, besides its absence from the candidates. The rule
  // takes the copied item type, so the bag's record is converted first.
  for (const auto& record : *ItemsFace::Get().GetInvenItemList(Define::Inventory::kCharInven)) {
    if (record->item().key() != kBlade) continue;
    KVNFCopyClass::InvenItem blade;
    blade.CopyEx(*record);
    EXPECT_FALSE(CollectionSlotRule::FitsItemSlot(*card->Info(), 1, blade, false)) << "the blade is no vest";
  }

  UICollectionInfoBoardCollectionItem* place = card->GetInvenItemTransformByOrder(1);
  ASSERT_NE(place, nullptr);
  EXPECT_TRUE(place->_redDot->activeSelf());
  place->OnClick();
  // The popup is there as soon as the click returns, with candidate 0, the vest, already picked;
  // nothing has to be selected before sending.
  UICollectionRegistPopup* popup = UICollectionRegistPopup::Get();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->SelectedIndex(), 0);
  popup->SendCollectionRegistItem();

  ASSERT_TRUE(Pump([] { return UICollectionTitleMessage::GetDefault() != nullptr; }, 600)) << "no completion message";
  UICollectionTitleMessage* message = UICollectionTitleMessage::GetDefault();
  EXPECT_EQ(message->_textHeading->text(), "Collection complete");
  EXPECT_EQ(message->_textTitle->text(), "Traveller's Vest");
  EXPECT_EQ(message->_textStat->text(), "Defence  3");
  // The bag is waited for on its own, as its change need not come together with the message.
  ASSERT_TRUE(Pump([] { return ItemsFace::Get().GetHaveInvenItemCount(kVest) == 0; }, 600)) << "the vest stayed";
  EXPECT_EQ(servers_.FieldCount("cs_clt_action_req"), 1u);
  // Checks the model behind the window: the collection is found by its sort and its key together.
  const auto info = CollectionManager::Get()->GetCollectionInfo("equip_armor", kVestCollection);
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->IsComplete);
  UICollectionStatBoard* stats = Contents()->_uiviewStatBoard.Get();
  // The one row's 3.0 is the same defence the message wrote as 3.
  ASSERT_EQ(stats->Rows().size(), 1u);
  EXPECT_EQ(stats->Rows()[0].StatStr, "def");
  EXPECT_DOUBLE_EQ(stats->Rows()[0].StatValue, 3.0);
  // Nothing closes the message here; it has to go by itself within the wait.
  EXPECT_TRUE(Pump([] { return UICollectionTitleMessage::GetDefault() == nullptr; }, 600)) << "the message stays";
}

}  // namespace
