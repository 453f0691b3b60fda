// The housing entry page of the pictorial book: the free copies of the
// object while the entry is empty, its one point cell, the registration of
// a copy and the page once the entry holds the object, beside the private
// land's preview of the object.
#include "features/collections/book/UIViewPictorialPrivateLandObject.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/book/ContextPopupPictorialPrivateLandObject.h"
#include "features/collections/book/PictorialBookClasses.h"
#include "features/collections/book/PictorialBookWindowTestBed.h"
#include "features/collections/book/PictorialCollectionIcon.h"
#include "features/collections/book/ReturnPictorialBookAction.h"
#include "net/connector/records/collection_book.pb.h"
#include "services/InvenType.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPrivateLand.h"

namespace {

using UI::Common::PopupWindow::ContextPopupPictorialPrivateLandObject;
using UI::Common::PopupWindow::UIViewPictorialPrivateLandObject;

// The group must match group_key in the GamePictorialGroupData row of SetUp; group and slot
// together name the entry that Entry fills, MakeView opens and the registration request must
// carry.
constexpr int kUIViewPictorialPrivateLandObjectTestGroup = 601;
constexpr int kUIViewPictorialPrivateLandObjectTestSlot = 1;
constexpr int kChair = 4101;
constexpr int kHousing = Define::Inventory::kHousingInven;

// Shared bed for the page's tests. A test first feeds the entry with Entry and, where it needs
// copies, the housing bag through items, then calls MakeView, so the page's first drawing already
// finds both. After that it reads the view's public fields or the recorders (tooltips, connector,
// land) to see what a tap did.
class UIViewPictorialPrivateLandObjectTest : public PictorialBookWindowTestBed {
 protected:
  void SetUp() override {
    PictorialBookWindowTestBed::SetUp();
    // The tables are in place before the window opens. Filter 4 joins the filter row to group 601,
    // and the chair's rarity, magic, is what the point cell later shows as rank 2.
    tables
        .Add("GamePictorialFilterData", R"([{"key": 4, "filter_string": "f_house"}])")
        .Add("GamePictorialGroupData", R"([{"filter_key": 4, "group_key": 601, "tab": "housing",
             "tab_string": "t_h", "sort_1_string": "s1", "sort_2_string": "s2"}])")
        .Add("GameItemData", R"([{"Key": 4101, "stringIdx": "chair", "tier": 1, "rarity": "magic", "stackMax": 1,
                                  "klasses": "All", "icon": "UI/i_chair"}])");
    OpenWindow();
    PictorialBookClasses::RegisterModules();
    // The callbacks are static, so they are cleared here and again in TearDown; one left by
    // another test would otherwise still be there for this one.
    Network::Pictorial::ReturnPictorialBookAction::ClearCallbacks();
  }
  void TearDown() override {
    Network::Pictorial::ReturnPictorialBookAction::ClearCallbacks();
    // The page goes before the base class takes its bed down, so it is destroyed while the bed
    // still stands. The pointer stays null in a test that made no page.
    if (viewRoot) engine::Object::DestroyImmediate(viewRoot);
    PictorialBookWindowTestBed::TearDown();
  }
  // Makes a bag record of the chair. Placed pieces are written as equipped ones: Copy(2, 1, 1) has
  // one piece and one placed, so none is free, while Copy(1) leaves the equipped fields unset.
  static std::shared_ptr<KVNF::InvenItem> Copy(std::int64_t id, int count = 1, int placed = 0) {
    auto item = std::make_shared<KVNF::InvenItem>();
    item->mutable_item()->set_key(kChair);
    item->mutable_item()->set_id(id);
    item->mutable_item()->set_count(count);
    if (placed > 0) {
      item->set_equipped(true);
      item->set_equipped_count(placed);
    }
    return item;
  }
  // Hands the manager a server list answer directly, with registered as the entry's state: 0 for
  // empty, 1 for holding its object. With listed the answer also carries copy 950, an id no bag
  // copy in these tests uses, so a tooltip shows which source it came from.
  void Entry(int registered, bool listed) {
    KVNF::sc_collection_book_list_res res;
    res.set_group_key(kUIViewPictorialPrivateLandObjectTestGroup);
    KVNF::Collection_Item_RegistState& s = *res.mutable_collections()->add_registstate_units();
    s.set_slotnum(kUIViewPictorialPrivateLandObjectTestSlot);
    s.set_state(registered);
    s.mutable_item()->mutable_item()->set_key(kChair);
    if (listed) *s.add_item_list() = *Copy(950);
    manager.On_sc_collection_book_list_res(AGENTTYPE::FIELD, 0, res);
  }
  UIViewPictorialPrivateLandObject* MakeView() {
    viewRoot = engine::SceneObject::Create("UIViewPictorialPrivateLandObject", canvas->transform());
    viewRoot->ReplaceTransform<engine::RectTransform>();
    UIViewPictorialPrivateLandObject::BuildTemplate(*viewRoot);
    viewRoot->SetActive(true);
    auto* view = viewRoot->GetComponent<UIViewPictorialPrivateLandObject>();
    auto context = std::make_shared<ContextPopupPictorialPrivateLandObject>();
    // Set returns a plain pointer, so the aliasing constructor of shared_ptr pairs that pointer
    // with the ownership held by context; a second owner made from the plain pointer alone would
    // delete the object twice.
    view->OnSetContext(
        std::shared_ptr<ContextPopupPictorialPrivateLandObject>(context, context->Set(kChair, kUIViewPictorialPrivateLandObjectTestGroup, kUIViewPictorialPrivateLandObjectTestSlot)));
    return view;
  }

  // Members are destroyed in reverse order, so each ScopedFace goes before the recorder it points
  // to.
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingPrivateLand land;
  ScopedFace<PrivateLandFace> landFace{&land};
  engine::SceneObject* viewRoot = nullptr;
};

TEST_F(UIViewPictorialPrivateLandObjectTest, FreeCopiesOfAnEmptyEntryAreListedAndOneGoesIn) {
  Entry(0, true);
  items.invenLists[kHousing] = {Copy(1), Copy(2, 1, 1)};
  UIViewPictorialPrivateLandObject* view = MakeView();
  ASSERT_EQ(view->OwnedItems().size(), 1u) << "not the copy placed on the land";
  EXPECT_EQ(view->OwnedItems()[0].Id(), 1);
  EXPECT_FALSE(view->_pointCell->IsCheckOn());
  EXPECT_EQ(view->_pointCell->Rank, 2) << "the object's own rarity";
  // Having a free copy is not enough; the button stays off while none is picked.
  EXPECT_FALSE(view->_registButton->interactable());

  view->ClickPoint();
  ASSERT_TRUE(tooltips.lastIconTooltip.has_value());
  EXPECT_EQ(tooltips.lastIconTooltip->item->Id(), 950) << "the server's copy";
  // The index counts within OwnedItems, so 0 is copy 1. This pick is what the registration below
  // sends as itemid.
  view->ClickOwned(0);
  EXPECT_EQ(tooltips.lastIconTooltip->item->Id(), 1);
  view->OnClickRegist();
  const auto sent = connector.SentOf<KVNF::cs_collection_book_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->group_key(), kUIViewPictorialPrivateLandObjectTestGroup);
  EXPECT_EQ(sent[0]->slot_num(), kUIViewPictorialPrivateLandObjectTestSlot);
  EXPECT_EQ(sent[0]->itemid(), 1);

  ReceiveRegistered(kUIViewPictorialPrivateLandObjectTestGroup);
  EXPECT_TRUE(view->_effect->activeSelf());
  // The effect lives for kEffectLifeTime, 2 seconds, so a step of 2.5 is past its end.
  frames.StepSeconds(2.5);
  EXPECT_FALSE(view->_effect->activeSelf());
}

TEST_F(UIViewPictorialPrivateLandObjectTest, ThePreviewStandsInItsPlaceAndShowsTheEntrysObject) {
  Entry(0, false);
  UIViewPictorialPrivateLandObject* view = MakeView();
  EXPECT_TRUE(land.Has("AddObjectPreview(true,true)")) << "drawn into the page's picture";
  ASSERT_NE(view->_uiViewModel.Get(), nullptr);
  EXPECT_EQ(view->_uiViewModel->transform()->parent(), view->_previewRoot->transform());
  EXPECT_TRUE(land.Has("SetObjectPreviewItem(" + std::to_string(kChair) + ")"));
  EXPECT_EQ(land.Count("AddObjectPreview"), 1) << "one preview for the page's life";
}

TEST_F(UIViewPictorialPrivateLandObjectTest, ARegisteredEntryShowsCompleteAndListsNoCopy) {
  Entry(1, false);
  // The bag does hold a free copy, which shows that the empty list comes from the entry being
  // registered and not from an empty bag.
  items.invenLists[kHousing] = {Copy(1)};
  UIViewPictorialPrivateLandObject* view = MakeView();
  EXPECT_TRUE(view->OwnedItems().empty());
  EXPECT_TRUE(view->_pointCell->IsCheckOn());
  EXPECT_TRUE(view->_stateGroup->activeSelf());
  EXPECT_NE(view->_stateText->text().find("pictorialUI_complete"), std::string::npos);
  EXPECT_FALSE(view->_registButton->sceneObject()->activeSelf());
  view->ClickPoint();
  ASSERT_TRUE(tooltips.lastIconTooltip.has_value());
  EXPECT_EQ(tooltips.lastIconTooltip->item->Key(), kChair) << "the entry's own object";
  EXPECT_TRUE(view->_pointCell->IsOn());
  EXPECT_FALSE(view->_pointCell->IsRedDotOn()) << "chosen, not a waiting reward";
  view->ClickPoint();
  EXPECT_FALSE(view->_pointCell->IsOn()) << "a second tap takes it back";
}

TEST_F(UIViewPictorialPrivateLandObjectTest, WithoutACopyTheStateTextSaysSoAndNothingIsSent) {
  // Neither the server's answer nor the bag has a copy, so there is nothing to pick and a call to
  // OnClickRegist must end without a request.
  Entry(0, false);
  UIViewPictorialPrivateLandObject* view = MakeView();
  EXPECT_NE(view->_stateText->text().find("pictorialUI_no_item"), std::string::npos);
  view->OnClickRegist();
  EXPECT_TRUE(connector.SentOf<KVNF::cs_collection_book_action_req>().empty());
}

}  // namespace

// Taps where the player sees them: the point cell, a free copy in its list
// and the registration button.
TEST_F(UIViewPictorialPrivateLandObjectTest, TapsOnThePointCopyAndButtonReachThem) {
  Entry(0, true);
  items.invenLists[kHousing] = {Copy(1)};
  UIViewPictorialPrivateLandObject* view = MakeView();
  ASSERT_EQ(view->OwnedItems().size(), 1u);
  frames.Step(1);
  input.SetUseMouse(true);
  auto centre = [](const engine::SceneObject* o) {
    return engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(o));
  };
  input.Tap(centre(view->_pointCell->sceneObject()));
  ASSERT_TRUE(tooltips.lastIconTooltip.has_value()) << "the point cell opens the server's copy";
  EXPECT_EQ(tooltips.lastIconTooltip->item->Id(), 950);
  engine::Transform* content = view->_ownedScroll->content();
  engine::SceneObject* copy = nullptr;
  // Takes the first active child that is not the template, so the tap lands on a drawn copy.
  for (int i = 0; i < content->childCount() && !copy; ++i) {
    engine::SceneObject* child = content->GetChild(i)->sceneObject();
    if (child->activeSelf() && child != view->_ownedTemplate->sceneObject()) copy = child;
  }
  ASSERT_NE(copy, nullptr);
  input.Tap(centre(copy));
  EXPECT_EQ(tooltips.lastIconTooltip->item->Id(), 1) << "the tapped copy is chosen";
  input.Tap(centre(view->_registButton->sceneObject()));
  EXPECT_EQ(connector.SentOf<KVNF::cs_collection_book_action_req>().size(), 1u) << "the button registers it";
}
