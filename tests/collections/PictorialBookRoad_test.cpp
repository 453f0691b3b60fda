// The assembled client against the local servers, on the manual clock over
// loopback: the player kills the wolf, the pictorial book's floor of the
// wolf's tower lists it with the kill counted and its first rank reached,
// and claiming the rank registers it: the reply gives the points, the
// book's category points grow and the tower's red dot goes out. The book
// opens on its categories; the equipment category lists the blade's and
// the vest's entries, the held blade lighting its entry; the blade's entry
// opens its page in a popup window, and the held blade goes in. On the monster
// category the book opens at the wolf's tower and floor with the wolf
// killed, and tapping it claims its rank. The servant category lists the
// servants the character owns with their first ranks waiting, and tapping
// one asks for its details before its page opens in a popup window, where
// a book skin the character bought waits and a tap claims it; the
// book-skill tab lists the book's skills and raises one a level for the
// points a claim earned on the server. The housing category lists the
// chair, whose page shows it in the private land's turnable preview, and
// the chair in the housing bag goes in.

#include <gtest/gtest.h>

#include <algorithm>

#include <optional>

#include "core/MirelPlayer.h"
#include "features/collections/book/PictorialBookMain.h"
#include "features/collections/book/PictorialManager.h"
#include "features/collections/book/PictorialCollectionIcon.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/book/ControlEquipment.h"
#include "features/collections/book/ControlMonster.h"
#include "features/collections/book/ControlServant.h"
#include "features/collections/book/TargetPictorialBook.h"
#include "features/collections/book/UIPictorialBookPanel.h"
#include "features/collections/book/UIPictorialItem.h"
#include "features/collections/book/UIPictorialItemSlot.h"
#include "features/collections/book/UIPictorialPanel.h"
#include "features/collections/book/UIPictorialSelectPanel.h"
#include "features/collections/book/UIPictorialTab.h"
#include "features/collections/book/UIPictorialTabItem.h"
#include "features/collections/book/UIPictorialSkillListPanel.h"
#include "features/collections/book/UIViewPictorialItem.h"
#include "features/collections/book/UIViewPictorialPrivateLandObject.h"
#include "features/privateland/ui/UIViewPrivateLandObjectView.h"
#include "data/rows/GameItemData.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Toggle.h"
#include "features/collections/book/UIViewPictorialServant.h"
#include "features/collections/book/UIViewServantCollectionSkin.h"
#include "features/collections/book/UIViewPictorialCostume.h"
#include "features/collections/book/UIViewPictorialCostumeSlot.h"
#include "features/servants/model/ReturnServantSkinPurchase.h"
#include "features/servants/ui/skin/UIViewSkinList.h"
#include "ui/framework/ElementOpenCostumeInformation.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/CollectionsFace.h"
#include "tests/support/LocalRoadTest.h"

namespace {

using UI::Common::PopupWindow::UIViewPictorialItem;
using UI::Common::PopupWindow::UIViewPictorialCostume;
using UI::Common::PopupWindow::UIViewPictorialServant;

// The wolf has two ids: this one names the creature to strike down on the field, while kWolfActor
// is the actor key under which the book lists it.
constexpr long long kPictorialBookRoadTestWolf = 3001;
constexpr int kWolfActor = 20001;
constexpr int kTower = 101;
// Category keys start at 1 and the select panel's slots at 0, so the monsters are category 1 in
// slot 0 and the equipment category 2 in slot 1.
constexpr int kMonsterCategory = 1;

// Two ways of testing share this fixture: some tests talk to PictorialManager directly and read
// its replies from list_ and action_, the others drive the book's window. The helpers that open
// things return null on failure, and the calling test asserts on that.
class PictorialBookRoadTest : public LocalRoadTest {
 protected:
  // Has to be called before the first request whose reply a test awaits. Each reply overwrites the
  // one before, so the fields hold the latest.
  void ListenTo(PictorialManager& book) {
    book.EventCollectionBookListRes.Add([this](const KVNF::sc_collection_book_list_res& res) { list_ = res; });
    book.EventCollectionBookActionRes.Add([this](const KVNF::sc_collection_book_action_res& res) { action_ = res; });
  }
  // A tower is lit when a notice of the monster category names it with a value above 0; a missing
  // notice and one of value 0 both count as unlit.
  static bool TowerLit(const google::protobuf::RepeatedPtrField<KVNF::Notice>& notices) {
    for (const KVNF::Notice& n : notices) {
      if (n.category() == kMonsterCategory && n.index() == kTower && n.value() > 0) return true;
    }
    return false;
  }

  // Opens the book once its categories show their points (the slot of
  // `slot` drawn); none when they never do.
  UIPictorialBookPanel* OpenTheBook(std::size_t slot) {
    CollectionsFace::Get().OpenPictorialBookPanel();
    // The conditions run from the window to its contents: the panel has to exist and be shown, and
    // its four categories be there, before the slot is indexed. The points text is the last to be
    // filled, so it marks the reply as drawn.
    const bool shown = Pump([slot] {
      UIPictorialBookPanel* book = UIPictorialBookPanel::GetDefault();
      return book && book->IsShow() && book->_uiPictorialSelectPanel->Filters().size() == 4 &&
             !book->_uiPictorialSelectPanel->uiPictorialItemSlotList[slot]->_ppAmountText->text().empty();
    }, 600);
    return shown ? UIPictorialBookPanel::GetDefault() : nullptr;
  }

  // Enters play, opens the book and chooses the category of `slot`; none
  // (with the failure noted) when a step does not happen.
  UIPictorialBookPanel* EnterAndOpenCategory(std::size_t slot) {
    // The ASSERT macros return without a value and so cannot stand in a function that returns a
    // pointer; ADD_FAILURE with a null return takes their place, and the caller's ASSERT_NE ends
    // the test.
    if (const char* missed = road_.EnterPlay(servers_)) {
      ADD_FAILURE() << missed;
      return nullptr;
    }
    if (const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo()) {
      ADD_FAILURE() << letGo;
      return nullptr;
    }
    UIPictorialBookPanel* book = OpenTheBook(slot);
    if (!book) {
      ADD_FAILURE() << "the categories never showed";
      return nullptr;
    }
    // Only chooses the category. Its entries come later, so the caller has to wait for their
    // count.
    book->_uiPictorialSelectPanel->uiPictorialItemSlotList[slot]->OnClick();
    return book;
  }

  // The servant page of the board's first entry, once the category shows
  // `servants` entries and the page its skin strip; none when it never does.
  UIViewPictorialServant* OpenTheFirstServantsPage(UIPictorialBookPanel& book, std::size_t servants) {
    const ControlServant& tab = *book.Servant();
    UIPictorialPanel& board = *book.GetUICollectionPanel();
    // The category's own list and the board that draws it are both waited for, as the cell tapped
    // below belongs to the board.
    if (!Pump([&] { return tab.Servants().size() == servants && board.Count(2) == static_cast<int>(servants); })) {
      return nullptr;
    }
    // Two more steps let the board make its cells; without a cell nothing is tapped and the wait
    // below runs out.
    Pump([] { return false; }, 2);
    if (UIPictorialItem* cell = board.GetCommonCollectionItemBy(0)) cell->OnClick();
    UIViewPictorialServant* page = nullptr;
    // The lookup writes to page by reference, so page may be set although its skin strip never
    // filled. The result of the wait, not the pointer, decides what is returned.
    const bool opened = Pump([&] {
      UIViewPictorialServant::TryGetLastOpened(page);
      return page && page->sceneObject()->activeInHierarchy() && page->_skin->List() && page->_skin->List()->itemCount() > 0;
    });
    return opened ? page : nullptr;
  }

  // Empty until ListenTo has been called and a reply has come; the tests wait for has_value().
  std::optional<KVNF::sc_collection_book_list_res> list_;
  std::optional<KVNF::sc_collection_book_action_res> action_;
};

// Follows the claim on the level of messages, without the window: kill, ask for the floor, claim
// the rank, then ask for the notices and compare the points.
TEST_F(PictorialBookRoadTest, TheWolfKilledRegistersItsFirstRank) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(letGo, nullptr) << letGo;
  PictorialManager* book = PictorialManager::Get();
  ASSERT_NE(book, nullptr);
  ListenTo(*book);
  // The kill comes before the floor is asked for, since the list reports the count as the server
  // knows it at that moment.
  const char* struck = road_.StrikeDown(servers_, kPictorialBookRoadTestWolf, 2);
  ASSERT_EQ(struck, nullptr) << struck;

  // Asks for tower 101, floor 1, where the wolf lives.
  book->SendPictorialBookList(0, kTower, 1, 0, false);
  ASSERT_TRUE(Pump([&] { return list_.has_value(); })) << "the floor never came";
  ASSERT_EQ(list_->result(), 0);
  // The wolf stands among the monsters not registered: one kill has brought it to rank 1, but that
  // rank is still unclaimed.
  ASSERT_EQ(list_->collections().notreg_field_monsters_size(), 1);
  const KVNF::Collection_Mons_NotReg& wolf = list_->collections().notreg_field_monsters(0);
  EXPECT_EQ(wolf.key(), kWolfActor);
  EXPECT_EQ(wolf.kill_count(), 1);
  EXPECT_EQ(wolf.current_rank(), 1);
  EXPECT_TRUE(TowerLit(list_->notices())) << "the tower has a rank to claim";

  // Claims rank 1 for the wolf of the same tower and floor that the list was asked for.
  book->SendPictorialBookAction(PictorialManager::kActionRegist, kTower, 1, kWolfActor, 1, 1, 1);
  ASSERT_TRUE(Pump([&] { return action_.has_value(); })) << "the claim was not answered";
  EXPECT_EQ(action_->result(), 0);
  // These 2 points are the ones found again below as the category's progress and as the book's
  // experience.
  EXPECT_EQ(action_->pp_diff(), 2);
  // The reply carries just the changed entry, and its last rewarded rank has moved up to 1.
  ASSERT_EQ(action_->collecion_change_list().update_field_monsters_size(), 1);
  EXPECT_EQ(action_->collecion_change_list().update_field_monsters(0).last_reward_rank(), 1);
  EXPECT_FALSE(TowerLit(action_->notices()));

  // Without the reset the floor's earlier reply would still be held, and the wait would end at
  // once, before the new one came.
  list_.reset();
  // Asks for no floor, so tower and floor are 0; the reply brings the points read below up to
  // date.
  book->SendPictorialBookList(PictorialManager::kContextNoticesOnly, 0, 0, 0, false);
  ASSERT_TRUE(Pump([&] { return list_.has_value(); }));
  Data::PictorialBook::TargetPictorialBook* points = Data::PictorialBook::Main::Information();
  ASSERT_NE(points, nullptr);
  // The book started at 0, so the claim's 2 points make it 2 of the category's 6.
  EXPECT_EQ(points->GetCategoryProgress(kMonsterCategory).CurrentProgress(), 2);
  EXPECT_EQ(points->GetCategoryProgress(kMonsterCategory).MaxProgress(), 6);
  EXPECT_EQ(book->GetLevelData().Exp, 2);
  EXPECT_EQ(servers_.FieldCount("cs_collection_book_action_req"), 1u);
}

// Covers the way into the book, from the categories to the first equipment list, without
// registering anything.
TEST_F(PictorialBookRoadTest, TheBookOpensOnItsCategoriesAndTheEquipmentListsItsEntries) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(letGo, nullptr) << letGo;

  UIPictorialBookPanel* book = OpenTheBook(1);
  ASSERT_NE(book, nullptr) << "the categories never showed";
  // -1 stands for no category chosen; the book is still on its select panel.
  EXPECT_EQ(book->GetCurrentSelectFilterKey(), -1);
  UIPictorialItemSlot& equipment = *book->_uiPictorialSelectPanel->uiPictorialItemSlotList[1];
  EXPECT_EQ(equipment.FilterKey, 2);
  EXPECT_EQ(equipment._ppAmountText->text(), "0 / 10");
  // The mark is on although nothing is registered: held items that could go in are enough for it.
  EXPECT_TRUE(equipment.IsNotiOn()) << "the blade and the vest fit their slots";

  equipment.OnClick();
  // Two entries, the blade's and the vest's. The weapon tab and group 301 are chosen by the book
  // itself, with no further tap.
  ASSERT_TRUE(Pump([&] { return book->GetUICollectionPanel()->Count(2) == 2; })) << "no entries";
  EXPECT_EQ(book->GetUITabPanel()->GetSelectedTab(), "pictorial_weapon");
  const ControlEquipment& control = *book->Equipment();
  EXPECT_EQ(control.SelectedGroupKey(), 301);
  // The index lists an open parent as a row of its own, so a single group makes 2 rows.
  ASSERT_EQ(control.IndexRows().size(), 2u) << "the open parent and its group";
  Pump([] { return false; }, 2);
  UIPictorialItem* blade = book->GetUICollectionPanel()->GetCommonCollectionItemBy(0);
  ASSERT_NE(blade, nullptr);
  // The blade is held, yet its cell stays grey: holding an item lights the mark, registering it
  // takes the grey away.
  EXPECT_TRUE(blade->IsGrey()) << "nothing registered yet";
  // The board repeats the total seen on the category's slot, 0 of 10.
  EXPECT_EQ(book->GetUICollectionPanel()->TextPpAmount->text(), "0 / 10");
}

// Registering takes three steps in order: open the entry's page, pick an owned item, then press
// the button, which stays disabled until something is picked.
TEST_F(PictorialBookRoadTest, AnEquipmentEntryOpensItsPageAndTheHeldBladeGoesIn) {
  UIPictorialBookPanel* book = EnterAndOpenCategory(1);
  ASSERT_NE(book, nullptr);
  ASSERT_TRUE(Pump([&] { return book->GetUICollectionPanel()->Count(2) == 2; })) << "no entries";
  Pump([] { return false; }, 2);
  UIPictorialItem* blade = book->GetUICollectionPanel()->GetCommonCollectionItemBy(0);
  ASSERT_NE(blade, nullptr);

  // The slot's candidates are asked for, then the entry's page opens with
  // the blade held.
  blade->OnClick();
  UIViewPictorialItem* page = nullptr;
  // The page is looked up as the last one opened, and it also has to be active in the scene, since
  // one that exists need not be showing.
  ASSERT_TRUE(Pump([&] {
    UIViewPictorialItem::TryGetLastOpened(page);
    return page && page->sceneObject()->activeInHierarchy();
  })) << "the blade's page never opened";
  EXPECT_EQ(page->Group(), 301);
  ASSERT_EQ(page->OwnedItems().size(), 1u) << "the held blade can go in";
  EXPECT_FALSE(page->_registButton->interactable()) << "nothing picked yet";

  // Picks by position in OwnedItems, where the blade is the single entry, 0.
  page->ClickOwned(0);
  EXPECT_TRUE(page->_registButton->interactable());
  page->OnClickRegist();
  // The request count alone shows that the server was asked, not that the page has its answer; the
  // blade leaving the owned list shows the answer was taken in.
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_collection_book_action_req") == 1 && page->OwnedItems().empty(); },
                   600))
      << "the blade never went in";
  // The rarity is read from the page's first cell rather than written here, and serves to make a
  // failure readable.
  const int rarity = page->PointRarity(0);
  EXPECT_TRUE(page->_pointCells[0]->IsCheckOn()) << "rarity " << rarity << " registered";
  EXPECT_TRUE(page->_stateGroup->activeSelf()) << "nothing left to register";
}

// Goes the same way as the blade's test, on a page of another type that has a preview picture and
// a single point cell.
TEST_F(PictorialBookRoadTest, TheHousingEntryShowsTheChairInItsPreviewAndTheChairInTheHousingBagGoesIn) {
  UIPictorialBookPanel* book = EnterAndOpenCategory(3);
  ASSERT_NE(book, nullptr);
  ASSERT_TRUE(Pump([&] { return book->GetUICollectionPanel()->Count(2) == 1; })) << "no housing entry";
  EXPECT_EQ(book->GetUITabPanel()->GetSelectedTab(), "housing");
  Pump([] { return false; }, 2);
  UIPictorialItem* chair = book->GetUICollectionPanel()->GetCommonCollectionItemBy(0);
  ASSERT_NE(chair, nullptr);

  chair->OnClick();
  UI::Common::PopupWindow::UIViewPictorialPrivateLandObject* page = nullptr;
  // Waits for the owned chair too, not just for the page, because it is picked by index further
  // down.
  ASSERT_TRUE(Pump([&] {
    UI::Common::PopupWindow::UIViewPictorialPrivateLandObject::TryGetLastOpened(page);
    return page && page->sceneObject()->activeInHierarchy() && page->OwnedItems().size() == 1;
  })) << "the chair's page never listed the chair held";
  EXPECT_EQ(page->Group(), 302);
  ASSERT_NE(page->_uiViewModel.Get(), nullptr) << "no preview on the page";
  // The page holds the preview's object; the view that draws the chair is a component on it and
  // has to be fetched.
  auto* preview = page->_uiViewModel->GetComponent<UI::PrivateLand::UIViewPrivateLandObjectView>();
  ASSERT_NE(preview, nullptr);
  ASSERT_NE(preview->ItemData(), nullptr);
  EXPECT_EQ(preview->ItemData()->model_mon.str(), "house_chair");
  // The preview draws into a render target and the page's picture shows that same object, so the
  // pointers are compared, both as engine::Object.
  EXPECT_EQ(page->_previewScreen->texture(), static_cast<engine::Object*>(preview->RenderTarget())) << "the page's picture shows the preview";
  // The model arrives later than the item's data, so it gets a wait of its own.
  EXPECT_TRUE(Pump([&] { return preview->Model() != nullptr; }, 120)) << "the chair's model never came";

  page->ClickOwned(0);
  page->OnClickRegist();
  // As on the blade's page, the sent request is not enough: the page's registered count has to
  // rise above 0 first.
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_collection_book_action_req") == 1 && page->Registered() > 0; },
                   600))
      << "the chair never went in";
  EXPECT_TRUE(page->OwnedItems().empty());
  EXPECT_TRUE(page->_pointCell->IsCheckOn());
}

// The same claim as in the first test, but made through the window: here a tap on the cell
// registers the rank at once, with no page in between.
TEST_F(PictorialBookRoadTest, TheMonsterTabOpensAtTheWolfKilledAndATapClaimsItsRank) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(letGo, nullptr) << letGo;
  // The wolf has to fall before the book opens, as the category's mark and the tower the book
  // picks both come from that kill.
  const char* struck = road_.StrikeDown(servers_, kPictorialBookRoadTestWolf, 2);
  ASSERT_EQ(struck, nullptr) << struck;

  UIPictorialBookPanel* book = OpenTheBook(0);
  ASSERT_NE(book, nullptr) << "the categories never showed";
  UIPictorialItemSlot& monsters = *book->_uiPictorialSelectPanel->uiPictorialItemSlotList[0];
  EXPECT_EQ(monsters.FilterKey, kMonsterCategory);
  EXPECT_TRUE(monsters.IsNotiOn()) << "the wolf's rank waits";

  monsters.OnClick();
  const ControlMonster& tab = *book->Monster();
  // Several requests come before the floor can show, hence the longer wait. The failure text
  // prints how many of each reached the server, which tells at which one the chain stopped.
  ASSERT_TRUE(Pump([&] { return !tab.FieldMonsters().empty() && book->GetUICollectionPanel()->Count(0) == 1; }, 900))
      << "the wolf's floor never showed " << book->GetUITabPanel()->GetSelectedTab() << " tower " << tab.CurTowerKey()
      << " wp " << servers_.FieldCount("cs_waypoint_list_req") << " ov " << servers_.FieldCount("cs_ttowermap_overall_req")
      << " list " << servers_.FieldCount("cs_collection_book_list_req") << " key " << servers_.FieldCount("cs_worldmap_keylist_req")
      << " pending " << tab.HasPendingSuid() << " n " << tab.FieldMonsters().size();
  EXPECT_EQ(book->GetUITabPanel()->GetSelectedTab(), "tower_goddess");
  // No tower or floor was tapped: the book went to the wolf's by itself.
  EXPECT_EQ(tab.CurTowerKey(), kTower);
  EXPECT_EQ(tab.CurFloor(), 1);
  EXPECT_EQ(tab.IndexLabels().size(), 1u);
  const PictorialMonsterData& wolf = tab.FieldMonsters()[0];
  EXPECT_EQ(wolf.actorKey, kWolfActor);
  EXPECT_EQ(wolf.monsterKillCount, 1);
  EXPECT_FALSE(wolf.suid.empty()) << "the floor's capsule id for the drop list";
  Pump([] { return false; }, 2);
  // Monster cells are fetched with GetCollectionItemBy, unlike those of the other categories,
  // which come from GetCommonCollectionItemBy.
  UIPictorialItem* cell = book->GetUICollectionPanel()->GetCollectionItemBy(0);
  ASSERT_NE(cell, nullptr);
  // One kill is enough to take the grey away; the red dot is separate and stays until the rank is
  // claimed.
  EXPECT_FALSE(cell->IsGrey()) << "killed once";
  EXPECT_TRUE(cell->ImageRedDot->activeSelf()) << "its first rank is reached";

  cell->OnClick();
  // Reads the list again through the tab instead of using wolf, a reference into a list that the
  // answer may have rebuilt.
  ASSERT_TRUE(Pump([&] { return tab.FieldMonsters()[0].lastRewardRank == 1; })) << "the claim was not drawn";
  EXPECT_EQ(servers_.FieldCount("cs_collection_book_action_req"), 1u);
  Pump([] { return false; }, 2);
  // The cell is fetched anew for the same reason, after 2 steps for the redraw.
  EXPECT_FALSE(book->GetUICollectionPanel()->GetCollectionItemBy(0)->ImageRedDot->activeSelf());
}

// Goes from the category to the servant's page and on to its skins, without claiming anything.
TEST_F(PictorialBookRoadTest, TheServantTabShowsAServantOwnedAndATapAsksForItsDetails) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(letGo, nullptr) << letGo;

  UIPictorialBookPanel* book = OpenTheBook(2);
  ASSERT_NE(book, nullptr) << "the categories never showed";
  UIPictorialItemSlot& servants = *book->_uiPictorialSelectPanel->uiPictorialItemSlotList[2];
  EXPECT_TRUE(servants.IsNotiOn()) << "the owned servants' first ranks wait";

  servants.OnClick();
  const ControlServant& tab = *book->Servant();
  // The list and the board must both show the three servants before the first is read.
  ASSERT_TRUE(Pump([&] { return tab.Servants().size() == 3 && book->GetUICollectionPanel()->Count(2) == 3; }))
      << "the servants never showed";
  EXPECT_EQ(book->GetUITabPanel()->GetSelectedTab(), "guardian");
  EXPECT_EQ(tab.Group(), 501);
  const PictorialMonsterData& fox = tab.Servants()[0];
  // Actor key 40001 is the fox; the page opened later has to carry the same key.
  EXPECT_EQ(fox.actorKey, 40001);
  EXPECT_EQ(fox.rank, 1) << "owned at rank 1";
  Pump([] { return false; }, 2);
  UIPictorialItem* cell = book->GetUICollectionPanel()->GetCommonCollectionItemBy(0);
  ASSERT_NE(cell, nullptr);
  // Its rank 1 has not been claimed, so the dot is lit.
  EXPECT_TRUE(cell->ImageRedDot->activeSelf());

  // The page opens once the servant's details are in: the details are asked
  // for first, then the fox's page shows in a popup window.
  cell->OnClick();
  // At least one request, not exactly one, as this test does not settle how often the details are
  // asked for.
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_get_summoned_monster_stats_req") >= 1; }))
      << "the servant's details were not asked for";
  UIViewPictorialServant* page = nullptr;
  ASSERT_TRUE(Pump([&] {
    UIViewPictorialServant::TryGetLastOpened(page);
    return page && page->sceneObject()->activeInHierarchy();
  })) << "the fox's page never opened";
  EXPECT_EQ(page->ActorKey(), 40001);
  EXPECT_EQ(page->Group(), 501);

  // The skin carousel settles on the worn (default) skin and shows its
  // model; choosing the book skin dresses the model anew.
  auto* skins = page->_skinListRoot->sceneObject()->GetComponentInChildren<UI::Servant::UIViewSkinList>(true);
  ASSERT_NE(skins, nullptr) << "no skin carousel on the page";
  ASSERT_EQ(skins->Items().size(), 2u) << "the default skin and the book skin";
  // An actor id of 0 means that no model is there yet.
  ASSERT_TRUE(Pump([&] { return page->_uiViewModel->Actor() != 0; }, 60)) << "the default skin's model never came";
  // Kept so that the second skin's model can be told from the first.
  const std::int64_t first = page->_uiViewModel->Actor();
  // Index 0 is the default skin, 1 the book skin.
  skins->OnSelectionChanged(1);
  // The id may pass through 0 while the model changes, so it has to be both set and different from
  // the first.
  ASSERT_TRUE(Pump([&] { return page->_uiViewModel->Actor() != 0 && page->_uiViewModel->Actor() != first; }, 60))
      << "the skin's model never came";
}

// A book skin the character bought waits on the fox's page with a red dot;
// a tap on it claims it from the server, which answers with the skin
// claimed: the red dot turns into the check mark and the points come.
TEST_F(PictorialBookRoadTest, AHeldBookSkinIsClaimedFromTheServantsPage) {
  // Item key of the skin that is bought and then claimed.
  constexpr int kCoat = 7311;
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(letGo, nullptr) << letGo;
  // The skin is bought by sending the request straight to the server, with no shop window opened.
  KVNF::cs_purchase_summoned_monster_skin_req buy;
  buy.set_skin_item_key(kCoat);
  Network::Servant::ReturnServantSkinPurchase::Send(&buy, nullptr);
  // This shows that the request arrived; the 4 steps after it leave time for the answer. The book
  // is opened afterwards, so that its list already knows the skin.
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_purchase_summoned_monster_skin_req") >= 1; }));
  Pump([] { return false; }, 4);

  UIPictorialBookPanel* book = OpenTheBook(2);
  ASSERT_NE(book, nullptr) << "the categories never showed";
  book->_uiPictorialSelectPanel->uiPictorialItemSlotList[2]->OnClick();
  UIViewPictorialServant* page = OpenTheFirstServantsPage(*book, 3);
  ASSERT_NE(page, nullptr) << "the fox's page with its book skin never opened";
  // The list reuses its cells, so the one for entry 0 is found by its item index, not by its place
  // among those shown. Null means that the strip or the cell is not there yet.
  const auto skinIcon = [page]() -> UIInvenItem* {
    engine::RecyclingListView* list = page->_skin->List();
    if (!list) return nullptr;
    for (engine::RecyclingListItem* item : list->shownItems()) {
      if (item->itemIndex() == 0) return item->sceneObject()->GetComponent<UIInvenItem>();
    }
    return nullptr;
  };
  // An icon without its check picture counts as not checked.
  const auto checked = [](const UIInvenItem& icon) {
    const engine::Image* check = icon.checkIconBackImg.Get();
    return check && check->sceneObject()->activeSelf();
  };
  ASSERT_TRUE(Pump([&] { return skinIcon() != nullptr; })) << "the skin strip never showed its skin";
  // One entry here against two in the carousel: the strip leaves out the default skin, which
  // cannot be claimed.
  ASSERT_EQ(page->_skin->List()->itemCount(), 1);
  UIInvenItem* skin = skinIcon();
  ASSERT_TRUE(Pump([&] { return skin->IsReddot(); })) << "the skin held does not wait";
  EXPECT_FALSE(checked(*skin));
  // The check mark's picture is there already, as after its first load.
  const auto dim = std::make_unique<engine::Sprite>("dim", 8, 8);
  // The icon is given a plain pointer; the test keeps the sprite, which lives on past the checks
  // below.
  skin->checkIconBackImg->SetSprite(dim.get());

  // Counted before the tap, so that the check at the end is on the difference of 1, whatever was
  // sent earlier.
  const std::size_t claimsBefore = servers_.FieldCount("cs_collection_book_action_req");
  // Flips the toggle instead of setting it on, so that the tap is a change from either state.
  skin->Toggle()->SetIsOn(!skin->Toggle()->isOn());
  ASSERT_TRUE(Pump([&] { return checked(*skin) && !skin->IsReddot(); })) << "the claim never came back";
  EXPECT_EQ(servers_.FieldCount("cs_collection_book_action_req"), claimsBefore + 1);
}

// Reaches the costume page from outside the book, with a button built by hand from its parts.
TEST_F(PictorialBookRoadTest, ACostumeInformationButtonOpensTheCostumeOnThePlayersCharacter) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(letGo, nullptr) << letGo;

  // A screen's costume information button, as its template makes it.
  engine::SceneObject* button = engine::SceneObject::CreateWith<engine::RectTransform>("CostumeInformation", nullptr);
  auto* press = button->AddComponent<engine::Button>();
  // The group key is set right after the component is added, before the 2 steps run in which the
  // new components can start.
  button->AddComponent<UI::Common::Element::ElementOpenCostumeInformation>()->_costumeGroupKey = 1;
  Pump([] { return false; }, 2);
  press->onClick.Invoke();
  UIViewPictorialCostume* page = nullptr;
  // The result is kept and not asserted at once, because a failed ASSERT leaves the test and the
  // button made here would not be destroyed.
  const bool opened = Pump([&] {
    UIViewPictorialCostume::TryGetLastOpened(page);
    return page && page->sceneObject()->activeInHierarchy();
  }, 600);
  engine::Object::Destroy(button);
  ASSERT_TRUE(opened) << "the costume page never opened";
  EXPECT_EQ(page->CostumeGroupKey(), 1);
  // The set of group 1 is weapon 4102 and armour 4103, each in the first slot of its kind; the
  // weapon is also the one selected.
  EXPECT_EQ(page->_uiviewWeaponSlots[0]->ItemKey(), 4102);
  EXPECT_EQ(page->_uiviewArmorSlots[0]->ItemKey(), 4103);
  EXPECT_EQ(page->SelectedWeaponItemKey(), 4102);
  EXPECT_NE(page->_uiViewModel->Actor(), 0) << "the player's character wears the set";
  // The model has to wear both pieces; their order in the list does not matter.
  const std::vector<int>& worn = page->ModelItemKeys();
  EXPECT_NE(std::find(worn.begin(), worn.end(), 4103), worn.end());
  EXPECT_NE(std::find(worn.begin(), worn.end(), 4102), worn.end());
}

// Follows the points from where they are earned to where they are spent: 0 at the start, 2 after
// the claim, 0 after the upgrade.
TEST_F(PictorialBookRoadTest, TheBookSkillTabListsTheSkillsAndAnUpgradeRaisesOneForTheBookPoints) {
  // Item key under which the character's book points are counted.
  constexpr int kBookPoints = 115;
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(letGo, nullptr) << letGo;
  EXPECT_EQ(MirelPlayer::GetHaveCommonItem(kBookPoints), 0) << "the sample world's character starts without book points";

  // The wolf's first rank claimed earns the 2 points the first level costs.
  const char* struck = road_.StrikeDown(servers_, kPictorialBookRoadTestWolf, 2);
  ASSERT_EQ(struck, nullptr) << struck;
  PictorialManager* manager = PictorialManager::Get();
  ASSERT_NE(manager, nullptr);
  ListenTo(*manager);
  manager->SendPictorialBookAction(PictorialManager::kActionRegist, kTower, 1, kWolfActor, 1, 1, 1);
  // The reply and the new balance are both waited for, as the upgrade is paid from the balance.
  ASSERT_TRUE(Pump([&] { return action_.has_value() && MirelPlayer::GetHaveCommonItem(kBookPoints) == 2; }))
      << "the claim's points never came";

  UIPictorialBookPanel* book = OpenTheBook(2);
  ASSERT_NE(book, nullptr) << "the categories never showed";
  book->_uiPictorialSelectPanel->uiPictorialItemSlotList[2]->OnClick();
  UIPictorialTab* strip = book->GetUITabPanel();
  // The skill tab sits behind the servants' tab in the same category, so its cell has index 1.
  ASSERT_EQ(strip->TabList(), (std::vector<std::string>{"guardian", "pictorial_skill"}));
  // The names are known before the cells are made, hence the wait before the click.
  ASSERT_TRUE(Pump([&] { return strip->Cell(1) != nullptr; }, 60));
  strip->Cell(1)->OnClick();
  UIPictorialSkillListPanel* skills = book->GetSkillPanel();
  // That the list was asked for does not mean it has been answered; the 10 steps below leave time
  // for the levels to arrive.
  ASSERT_TRUE(Pump([&] { return skills->IsShow() && skills->IsListMade() && servers_.FieldCount("cs_skill_list_req") > 0; }));
  Pump([] { return false; }, 10);
  EXPECT_EQ(skills->SkillKeys(), (std::vector<int>{801}));
  EXPECT_EQ(skills->AppliedLevel(801), 0);

  // The second argument is the level the skill has now: 0 here, 1 in the second call.
  skills->DoUpgrade(801, 0);
  // The level has to rise and the points be taken, 2 - 2 = 0, before the second try, which relies
  // on the empty balance.
  ASSERT_TRUE(Pump([&] { return skills->AppliedLevel(801) == 1 && MirelPlayer::GetHaveCommonItem(kBookPoints) == 0; }))
      << "the upgrade never came back charged";
  EXPECT_EQ(servers_.FieldCount("cs_skill_change_req"), 1u);

  // The second level costs 4: with no points left it is not asked for.
  skills->DoUpgrade(801, 1);
  // Nothing is expected to happen, so there is nothing to wait for; the 10 steps give a request
  // sent after all time to be counted.
  Pump([] { return false; }, 10);
  EXPECT_EQ(servers_.FieldCount("cs_skill_change_req"), 1u);
  EXPECT_EQ(skills->AppliedLevel(801), 1);
}

}  // namespace
