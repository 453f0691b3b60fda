// The item entry page of the pictorial book: which owned copies may go in,
// the point cells per rarity, the pick and its tooltip, the registration
// (asking first for an enchanted copy) and its effect over the rarity's cell.
#include "features/collections/book/UIViewPictorialItem.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/book/ContextPopupPictorialItem.h"
#include "features/collections/book/PictorialBookClasses.h"
#include "features/collections/book/PictorialBookWindowTestBed.h"
#include "features/collections/book/PictorialCollectionIcon.h"
#include "features/collections/book/ReturnPictorialBookAction.h"
#include "net/connector/records/collection_book.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingItems.h"
#include "ui/framework/ElementToggle.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"

namespace {

using UI::Common::PopupWindow::ContextPopupPictorialItem;
using UI::Common::PopupWindow::UIViewPictorialItem;

// Has to equal the group_key in the rows SetUp loads: Entry files the book entry under this group
// and MakeView opens the page on it, so a mismatch would leave the page without its entry.
constexpr int kGroup = 301;
constexpr int kUIViewPictorialItemTestSlot = 2;
// Has no row in GamePictorialItemRegistRarityData, so its entry shows five point cells, one per
// rarity from 1 to 5.
constexpr int kBlade = 2101;
// Its table row limits the entry to rarities 3 and 4, so it shows two point cells and cell 0
// stands for rarity 3.
constexpr int kLongBlade = 2102;
// Rarity and enchant level are not plain fields of an item record. Copy writes them as float
// properties under these two ids, and the page's filter and its question before registering depend
// on them.
constexpr int kRarityProperty = 10;
constexpr int kEnchantProperty = 11;
constexpr int kBadgeLock = 2;

// Fixture that puts the page on the test bed's canvas with recorders in place of the item and
// actor services. A test first sets up its world (Entry for the book, items.invenLists for the
// bag, actors for the model) and then calls MakeView, because the page reads all of it when it
// gets its context. Later changes show only after a Refresh or a raised change event.
class UIViewPictorialItemTest : public PictorialBookWindowTestBed {
 protected:
  void SetUp() override {
    // The base goes first because the tables, canvas, manager and connector used by this fixture
    // come from it.
    PictorialBookWindowTestBed::SetUp();
    tables
        .Add("GamePictorialFilterData", R"([{"key": 2, "filter_string": "f_item"}])")
        .Add("GamePictorialGroupData", R"([{"filter_key": 2, "group_key": 301, "tab": "pictorial_weapon",
             "tab_string": "t_w", "sort_1_string": "s1", "sort_2_string": "s2"}])")
        .Add("GameItemData", R"([{"Key": 2101, "stringIdx": "blade", "tier": 1, "rarity": "normal", "stackMax": 1,
                                  "klasses": "humanM", "icon": "UI/i_sword"},
                                 {"Key": 2102, "stringIdx": "long", "tier": 1, "rarity": "unique", "stackMax": 1,
                                  "klasses": "All", "icon": "UI/i_sword"},
                                 {"Key": 2301, "stringIdx": "arrow", "tier": 1, "rarity": "normal", "stackMax": 99,
                                  "klasses": "All", "icon": "UI/i_arrow"}])")
        .Add("GamePictorialItemRegistRarityData", R"([{"table_key": 2102, "group_key": 301, "rank_slot_array": [3, 4]}])");
    OpenWindow();
    PictorialBookClasses::RegisterModules();
    // The callbacks are static and outlive a single test, so they are cleared here and again in
    // TearDown. Otherwise a callback left by one test's view could run during another test.
    Network::Pictorial::ReturnPictorialBookAction::ClearCallbacks();
    // The player controls actor 1 and that actor is spawned, which the model panel needs before it
    // shows anything. The test without a player's actor empties the spawned map again.
    actors.controlActorId = 1;
    actors.spawned[1] = {};
  }
  void TearDown() override {
    Network::Pictorial::ReturnPictorialBookAction::ClearCallbacks();
    // Destroyed at once, before the base takes down its part and while the recorders still exist,
    // so that whatever the view does on its way out still finds them.
    if (viewRoot) engine::Object::DestroyImmediate(viewRoot);
    PictorialBookWindowTestBed::TearDown();
  }
  // One bag record with a count of 1, neither worn nor locked. Tests adjust the returned record
  // before putting it in the bag, for example setting a count of 3 with 1 equipped.
  static std::shared_ptr<KVNF::InvenItem> Copy(int key, std::int64_t id, int rarity, int enchant = 0) {
    auto item = std::make_shared<KVNF::InvenItem>();
    item->mutable_item()->set_key(key);
    item->mutable_item()->set_id(id);
    item->mutable_item()->set_count(1);
    KVNF::TextItem* r = item->add_property();
    r->set_id(kRarityProperty);
    r->set_fvalue(static_cast<float>(rarity));
    KVNF::TextItem* e = item->add_property();
    e->set_id(kEnchantProperty);
    e->set_fvalue(static_cast<float>(enchant));
    return item;
  }
  // The entry with `registered` rarity bits and the server's registrable
  // copies, one per given rarity.
  void Entry(int itemKey, int registered, std::vector<int> listed) {
    // Bit r of `registered` marks rarity r as in the book: 1 << 2, which is 4, means rarity 2
    // only. The answer goes through the manager's own handler, so the book fills the same way as
    // from a server message.
    KVNF::sc_collection_book_list_res res;
    res.set_group_key(kGroup);
    KVNF::Collection_Item_RegistState& s = *res.mutable_collections()->add_registstate_units();
    s.set_slotnum(kUIViewPictorialItemTestSlot);
    s.set_state(registered);
    s.mutable_item()->mutable_item()->set_key(itemKey);
    // Raised before use, so the first listed copy has id 901, the next 902. Bag copies in these
    // tests use small ids, which tells a server copy from an owned one in a tooltip check.
    std::int64_t id = 900;
    for (int rarity : listed) *s.add_item_list() = *Copy(itemKey, ++id, rarity);
    manager.On_sc_collection_book_list_res(AGENTTYPE::FIELD, 0, res);
  }
  UIViewPictorialItem* MakeView(int itemKey) {
    // BuildTemplate attaches the view component to this object, which is why GetComponent can find
    // it afterwards. The object must hang under the canvas with a RectTransform for the tap test
    // to work with real positions.
    viewRoot = engine::SceneObject::Create("UIViewPictorialItem", canvas->transform());
    viewRoot->ReplaceTransform<engine::RectTransform>();
    UIViewPictorialItem::BuildTemplate(*viewRoot);
    viewRoot->SetActive(true);
    UIViewPictorialItem* view = viewRoot->GetComponent<UIViewPictorialItem>();
    auto context = std::make_shared<ContextPopupPictorialItem>();
    // Set returns a plain pointer. This shared_ptr constructor points at it while sharing
    // ownership with `context`; wrapping the pointer in a shared_ptr of its own would create a
    // second owner and a double delete.
    view->OnSetContext(std::shared_ptr<ContextPopupPictorialItem>(context, context->Set(itemKey, kGroup, kUIViewPictorialItemTestSlot)));
    return view;
  }
  // Keeps the order of the page's list, so a comparison checks the order as well as the members.
  std::vector<std::int64_t> OwnedIds(const UIViewPictorialItem& view) {
    std::vector<std::int64_t> ids;
    for (const auto& item : view.OwnedItems()) ids.push_back(item.Id());
    return ids;
  }

  // Each recorder is declared before the ScopedFace that points at it. Members are destroyed in
  // reverse order, so the face lets go before its recorder is gone; keep the pairs in this order.
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  engine::SceneObject* viewRoot = nullptr;
};

// Cell i stands for rarity i + 1 here, and each cell must draw the same item 2101 with a grade
// image of its own, although the item's table rarity is only normal.
TEST_F(UIViewPictorialItemTest, PointCellsDrawTheEntrysItemAsItemIconsWithTheirRarity) {
  Entry(kBlade, 0, {});
  UIViewPictorialItem* view = MakeView(kBlade);
  ASSERT_EQ(view->PointCount(), 5);
  for (int i = 0; i < view->PointCount(); ++i) {
    const PictorialCollectionIcon* cell = view->_pointCells[static_cast<std::size_t>(i)].Get();
    const UIInvenItem* icon = cell->ItemIcon();
    ASSERT_NE(icon, nullptr) << i;
    ASSERT_NE(icon->gameItemData(), nullptr) << i;
    EXPECT_EQ(icon->gameItemData()->Key, kBlade) << i;
    EXPECT_TRUE(icon->rarityGradeImg->sceneObject()->activeSelf()) << "rarity " << i + 1;
    EXPECT_FALSE(cell->_icon->sceneObject()->activeSelf()) << "the item icon stands in for the picture";
  }
}

TEST_F(UIViewPictorialItemTest, OnlyFreeCopiesOfARarityNotYetRegisteredAreListed) {
  // 1 << 2 sets the bit of rarity 2, so copy 3 below drops out and the second cell carries the
  // check mark.
  Entry(kBlade, 1 << 2, {});
  auto locked = Copy(kBlade, 2, 1);
  locked->add_icon_badge(kBadgeLock);
  auto worn = Copy(kBlade, 4, 1);
  worn->set_equipped(true);
  // Each copy but the first fails for one reason: 2 is locked, 3 has the registered rarity 2, 4 is
  // worn and 5 is another item. Keeping a single reason per copy shows which rule broke when an id
  // turns up unexpectedly.
  items.invenLists[2] = {Copy(kBlade, 1, 1), locked, Copy(kBlade, 3, 2), worn, Copy(2301, 5, 1)};
  UIViewPictorialItem* view = MakeView(kBlade);
  EXPECT_EQ(OwnedIds(*view), (std::vector<std::int64_t>{1})) << "not the locked, the registered rarity, the worn one";
  EXPECT_EQ(view->PointCount(), 5) << "every rarity, five cells";
  EXPECT_FALSE(view->_pointCells[0]->IsCheckOn());
  EXPECT_TRUE(view->_pointCells[1]->IsCheckOn()) << "rarity 2 is in";
  EXPECT_TRUE(view->_sceneObjectEquipable->activeSelf()) << "the player's class wears it";
  EXPECT_FALSE(view->_stateGroup->activeSelf());
  // Two separate states: the button is visible because there is a copy to register, but unusable
  // until one is picked.
  EXPECT_TRUE(view->_registButton->sceneObject()->activeSelf());
  EXPECT_FALSE(view->_registButton->interactable()) << "nothing picked";
}

TEST_F(UIViewPictorialItemTest, AStackableWornItemIsListedWhileACopyIsFreeAndNoCopyShowsTheStateText) {
  Entry(2301, 0, {});
  auto partly = Copy(2301, 7, 1);
  partly->set_equipped(true);
  // Three in the stack with one worn leaves two free, so this record is listed. The record below
  // has a count of 1 with one worn, leaving none.
  partly->mutable_item()->set_count(3);
  partly->set_equipped_count(1);
  auto all = Copy(2301, 8, 1);
  all->set_equipped(true);
  all->set_equipped_count(1);
  items.invenLists[2] = {partly, all};
  UIViewPictorialItem* view = MakeView(2301);
  EXPECT_EQ(OwnedIds(*view), (std::vector<std::int64_t>{7}));

  // MakeView has already enabled the page without this flag. Switching the object off and on runs
  // OnEnable again with the flag set, so the page listens for bag changes.
  items.hasItemQueryManager = true;
  viewRoot->SetActive(false);
  viewRoot->SetActive(true);
  items.invenLists[2].clear();
  // Emptying the list does not redraw the page by itself; the raised event does, and it has to
  // name the same list number, 2.
  items.RaiseChangedItems(2);
  EXPECT_TRUE(view->OwnedItems().empty()) << "a copy gone from the bag leaves the list";
  EXPECT_TRUE(view->_stateGroup->activeSelf());
  EXPECT_NE(view->_stateText->text().find("pictorialUI_no_item"), std::string::npos);
  EXPECT_FALSE(view->_registButton->sceneObject()->activeSelf());
  EXPECT_EQ(view->PointCount(), 5) << "the point cells show all the same";
}

TEST_F(UIViewPictorialItemTest, APointCellShowsTheServersCopyOrNothingWhenItHasNone) {
  // The server lists one copy, of rarity 1 with id 901. Cell 0 can therefore be chosen, while cell
  // 3, for rarity 4, has nothing to show.
  Entry(kBlade, 0, {1});
  UIViewPictorialItem* view = MakeView(kBlade);
  view->ClickPoint(0);
  // The choice is held as a bit, not as a rarity number or cell index: cell 0 is rarity 1, so the
  // value is 1 << 1, which is 2.
  EXPECT_EQ(view->SelectRarity(), 1 << 1);
  ASSERT_TRUE(tooltips.lastIconTooltip.has_value());
  EXPECT_EQ(tooltips.lastIconTooltip->item->Id(), 901);
  EXPECT_EQ(tooltips.lastIconTooltip->shortCutFlag, 2);
  // Refresh rebuilds the cells, so the choice must survive in the view. The cell is read through
  // _pointCells again afterwards instead of through a pointer kept from before.
  view->Refresh();
  EXPECT_TRUE(view->_pointCells[0]->IsOn()) << "the chosen rarity shows again after a rebuild";
  EXPECT_FALSE(view->_pointCells[0]->IsRedDotOn()) << "chosen, not a waiting reward";
  view->ClickPoint(0);
  EXPECT_EQ(view->SelectRarity(), 0) << "a second tap takes it back";
  view->ClickPoint(3);
  EXPECT_EQ(view->SelectRarity(), 0) << "no copy from the server there";
}

TEST_F(UIViewPictorialItemTest, APlainCopyGoesInAtOnceAndTheEffectStandsOverItsRarity) {
  // The item takes rarities 3 and 4 only: rarity 3 is the first cell.
  Entry(kLongBlade, 0, {});
  // Copy 13 is free and unregistered, yet its rarity 1 is outside the entry's 3 and 4, so only
  // copy 11 remains and sits at index 0.
  items.invenLists[2] = {Copy(kLongBlade, 11, 3), Copy(kLongBlade, 13, 1)};
  UIViewPictorialItem* view = MakeView(kLongBlade);
  ASSERT_EQ(view->OwnedItems().size(), 1u) << "rarity 1 is not taken by this item";
  EXPECT_EQ(view->PointCount(), 2);
  // Called directly, past the disabled button, to show that the handler itself also refuses to
  // send without a pick.
  view->OnClickRegist();
  EXPECT_TRUE(connector.SentOf<KVNF::cs_collection_book_action_req>().empty()) << "nothing picked";
  view->ClickOwned(0);
  EXPECT_TRUE(view->_registButton->interactable());
  ASSERT_TRUE(tooltips.lastIconTooltip.has_value());
  EXPECT_EQ(tooltips.lastIconTooltip->item->Id(), 11);
  // The copy's tooltip opens at the page's marker and keeps open over the
  // registration button.
  ASSERT_TRUE(tooltips.lastTwinPosition.has_value());
  EXPECT_FLOAT_EQ(tooltips.lastTwinPosition->x, view->_tooltipPosition->position().x);
  EXPECT_FLOAT_EQ(tooltips.lastTwinPosition->y, view->_tooltipPosition->position().y);
  ASSERT_EQ(tooltips.lastTwinInsideObjects.size(), 1u);
  EXPECT_EQ(tooltips.lastTwinInsideObjects[0].Get(), view->_registButton->sceneObject());
  view->OnClickRegist();
  const auto sent = connector.SentOf<KVNF::cs_collection_book_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->action(), 1);
  EXPECT_EQ(sent[0]->group_key(), kGroup);
  EXPECT_EQ(sent[0]->slot_num(), kUIViewPictorialItemTestSlot);
  EXPECT_EQ(sent[0]->itemid(), 11);

  // The effect belongs to the server's answer, not to the request, so the answer is played in
  // before the effect is looked at.
  ReceiveRegistered(kGroup);
  EXPECT_TRUE(view->_effect->activeSelf());
  EXPECT_EQ(view->_effect->transform()->position(), view->_pointCells[0]->transform()->position())
      << "over rarity 3's cell";
  // 2.5 seconds is past kEffectLifeTime, which is 2.0, so the hiding routine has had time to
  // finish.
  frames.StepSeconds(2.5);
  EXPECT_FALSE(view->_effect->activeSelf());
}

TEST_F(UIViewPictorialItemTest, AnEnchantedCopyAsksBeforeItGoesIn) {
  Entry(kBlade, 0, {});
  // The last argument is the enchant level. At 3 the page asks first, whereas the copies left at
  // the default 0 are sent at once.
  items.invenLists[2] = {Copy(kBlade, 12, 1, 3)};
  UIViewPictorialItem* view = MakeView(kBlade);
  view->ClickOwned(0);
  // Forgets the calls made by the pick, so the HideTwinTooltip counted below can come only from
  // the registration click.
  tooltips.calls.clear();
  view->OnClickRegist();
  EXPECT_TRUE(connector.SentOf<KVNF::cs_collection_book_action_req>().empty()) << "asked first";
  EXPECT_GT(tooltips.Count("HideTwinTooltip"), 0) << "the tooltip makes way for the question";
  EXPECT_EQ(view->SelectedOwned(), 0) << "the pick stays for the answer";
}

TEST_F(UIViewPictorialItemTest, TheModelWearsTheEntrysItemOrThePlayersOwnAndTakesThePose) {
  // The player's look must be in place before MakeView, since the first model is made while the
  // page receives its context.
  MirelDummyActor look;
  look.modelPath = "Actor/PC/humanM";
  look.itemKeys = {900, 901};
  actors.looks[1] = look;
  // Only key 900 is kept for the book's model. The entry's item 2101 then joins it, and the
  // player's own 901 appears only with the own-equipment toggle on.
  items.pictorialModelItemKeys = {900};
  Entry(kBlade, 0, {});
  UIViewPictorialItem* view = MakeView(kBlade);
  const MirelDummyActor* dummy = actors.FindDummy(view->_uiViewModel->Actor());
  ASSERT_NE(dummy, nullptr);
  EXPECT_EQ(dummy->itemKeys, (std::vector<int>{900, kBlade})) << "the entry's item in its slot";
  EXPECT_EQ(dummy->modelPath, "Actor/PC/humanM");

  view->_elementToggleOriginalItem->SetToggle(true, true);
  // The toggle makes a new dummy actor, so the lookup is repeated; the earlier pointer refers to
  // the replaced one.
  dummy = actors.FindDummy(view->_uiViewModel->Actor());
  ASSERT_NE(dummy, nullptr);
  EXPECT_EQ(dummy->itemKeys, (std::vector<int>{900, 901})) << "the player's own equipment";
  const std::int64_t shown = view->_uiViewModel->Actor();
  // The pose is applied only once the model has loaded, so loading is completed by hand before the
  // town idle is expected.
  actors.FinishLoading(shown);
  EXPECT_TRUE(actors.Has(fmt::format("DoIdle({},{},false)", shown, ActorsFace::kIdlePlayTypeTown)));
  // The battle toggle changes the pose of the actor already shown: the expected call carries the
  // same id, with no new model in between.
  view->_elementToggleBattle->SetToggle(true, true);
  EXPECT_TRUE(actors.Has(fmt::format("DoIdle({},{},false)", shown, ActorsFace::kIdlePlayTypeBattle)));
}

TEST_F(UIViewPictorialItemTest, WithoutThePlayersActorNoModelShows) {
  // The controlled actor id is still 1, but no such actor exists any more, so the panel has no
  // look to copy and must spawn no dummy.
  actors.spawned.clear();
  Entry(kBlade, 0, {});
  UIViewPictorialItem* view = MakeView(kBlade);
  EXPECT_EQ(view->_uiViewModel->Actor(), 0);
  EXPECT_EQ(actors.Count("SpawnDummyActor"), 0);
}

}  // namespace

// Taps where the player sees them: an owned copy in its list, the
// registration button, a point cell and the two toggles.
TEST_F(UIViewPictorialItemTest, TapsOnTheCopiesPointsButtonAndTogglesReachThem) {
  MirelDummyActor look;
  look.modelPath = "Actor/PC/humanM";
  look.itemKeys = {900, 901};
  actors.looks[1] = look;
  // The listed rarity 3 copy is needed for the later tap on the point cell, as a cell without a
  // server copy cannot be chosen.
  Entry(kLongBlade, 0, {3});
  items.invenLists[2] = {Copy(kLongBlade, 11, 3)};
  UIViewPictorialItem* view = MakeView(kLongBlade);
  ASSERT_EQ(view->OwnedItems().size(), 1u);
  // A frame runs before any centre is computed, so the taps aim at the page as laid out.
  frames.Step(1);
  input.SetUseMouse(true);
  auto centre = [](const engine::SceneObject* o) {
    return engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(o));
  };
  engine::Transform* content = view->_ownedScroll->content();
  engine::SceneObject* copy = nullptr;
  // The list's template lives under the same content as the real entries, so it is skipped
  // together with inactive children. The first one left is the entry for copy 11.
  for (int i = 0; i < content->childCount(); ++i) {
    engine::Transform* child = content->GetChild(i);
    if (child->sceneObject()->activeSelf() && child->sceneObject() != view->_ownedTemplate->sceneObject()) {
      copy = child->sceneObject();
      break;
    }
  }
  ASSERT_NE(copy, nullptr);
  input.Tap(centre(copy));
  EXPECT_EQ(view->SelectedOwned(), 0) << "the tapped copy is chosen";
  input.Tap(centre(view->_registButton->sceneObject()));
  // The copy has no enchant level, so one tap sends the request without a question.
  EXPECT_EQ(connector.SentOf<KVNF::cs_collection_book_action_req>().size(), 1u) << "the button registers it";

  input.Tap(centre(view->_pointCells[0]->sceneObject()));
  // Cell 0 is rarity 3 for this item, so the chosen bit is 1 << 3, which is 8.
  EXPECT_EQ(view->SelectRarity(), 1 << 3) << "the tapped point cell is chosen";

  const std::int64_t before = view->_uiViewModel->Actor();
  input.Tap(centre(view->_elementToggleOriginalItem->sceneObject()));
  // A rebuilt model is a new actor with another id. The id is read again below because loading and
  // pose belong to the new one.
  EXPECT_NE(view->_uiViewModel->Actor(), before) << "the own-equipment toggle rebuilds the model";
  const std::int64_t shown = view->_uiViewModel->Actor();
  actors.FinishLoading(shown);
  input.Tap(centre(view->_elementToggleBattle->sceneObject()));
  EXPECT_TRUE(actors.Has(fmt::format("DoIdle({},{},false)", shown, ActorsFace::kIdlePlayTypeBattle)));
}
