// The pictorial book's servant tab and the servant popup: the groups on
// the left, the group's servants with their ranks and red dots, claims
// redrawn in place, the details asked before the popup, and the popup's
// strips with their claimed and ready rewards.
#include "features/collections/book/ControlServant.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/rows/GameSmRankData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/book/ContextPopupPictorialServant.h"
#include "features/collections/book/PictorialBookWindowTestBed.h"
#include "features/collections/book/UIPictorialBookPanel.h"
#include "features/collections/book/UIPictorialItem.h"
#include "features/collections/book/UIPictorialPanel.h"
#include "features/collections/book/UIViewPictorialServant.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/ElementToggle.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "features/collections/book/UIViewServantCollectionEvolution.h"
#include "features/collections/book/UIViewServantCollectionSkin.h"
#include "net/connector/records/collection_book.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingServants.h"

namespace {

using UI::Common::PopupWindow::ContextPopupPictorialServant;
using UI::Common::PopupWindow::UIViewPictorialServant;

constexpr int kFox = 40001;
constexpr int kOwl = 40002;
constexpr int kGroupA = 501;
constexpr int kGroupB = 502;
constexpr int kSkin = 9401;

// Runs the tab inside a real book window with table rows fed as text. Requests are read back from
// the recording connector, and server replies are passed straight to the manager's handlers, so a
// test decides when an answer arrives and what it holds.
class ControlServantTest : public PictorialBookWindowTestBed {
 protected:
  void SetUp() override {
    PictorialBookWindowTestBed::SetUp();
    // The rows go in before OpenWindow and ReadAll, which need them. Filter key 3 ties both groups
    // to the servant tab, and their order gives the index: "ga" (501), then "gb" (502).
    tables
        .Add("GamePictorialFilterData", R"([{"key": 3, "filter_string": "f_servant"}])")
        .Add("GamePictorialGroupData", R"([
          {"filter_key": 3, "group_key": 501, "tab": "guardian", "tab_string": "t_g", "sort_1_string": "ga",
           "sort_2_string": "ga1"},
          {"filter_key": 3, "group_key": 502, "tab": "guardian", "tab_string": "t_g", "sort_1_string": "gb",
           "sort_2_string": "gb1"}])")
        .Add("GameSmRankData", RankRows())
        .Add("GamePMSControlData", R"([
          {"key": "s1_1", "skillBaseKey": 7101, "skillLevel": 1, "skillRequireLv": 1, "skillRequireRank": 2},
          {"key": "s1_2", "skillBaseKey": 7101, "skillLevel": 2, "skillRequireLv": 15, "skillRequireRank": 2}])")
        .Add("GameActorData", R"([{"key": 40001, "stringKey": "a_fox", "Attribute": "fire", "rarity": "hero",
                                   "ethnic": "beast", "model": "Actor/Mon/fox"},
                                  {"key": 40002, "stringKey": "a_owl", "Attribute": "wind"}])");
    OpenWindow();
    // The rank table is filled through static calls and so outlives a fixture. Clearing it here
    // and in TearDown keeps a 12-rank table from leaking into a test that counts on 3 ranks.
    GameSmRankData::Clear();
    GameSmRankData::ReadAll();
  }
  void TearDown() override {
    GameSmRankData::Clear();
    PictorialBookWindowTestBed::TearDown();
  }
  // Ranks 1 to `ranks_`, rank r up to level 10 r.
  std::string RankRows() const {
    // With ranks_ at 3 this gives ranks 1, 2 and 3 with maxLv 10, 20 and 30. The doubled braces
    // are fmt's escape for a literal brace, and each row after the first brings its own comma.
    std::string rows;
    for (int rank = 1; rank <= ranks_; ++rank)
      rows += fmt::format(R"({}{{"rank": {}, "maxLv": {}}})", rank > 1 ? ", " : "", rank, rank * 10);
    return "[" + rows + "]";
  }
  // SetUp reads this through RankRows, so a derived fixture has to set it in its constructor; a
  // change in a test body comes too late.
  int ranks_ = 3;
  // Opens the panel of filter key 3 and lets two frames pass before the tab is used. The reference
  // stays usable when the tab is closed and opened again, as the first test does.
  ControlServant& OpenTab() {
    book->ShowPanelRoot(3);
    frames.Step(2);
    return *book->Servant();
  }
  // Group keys of the list requests in the order they were sent. Callers take back() for the
  // latest, which needs at least one request to have gone out.
  std::vector<int> ListGroups() {
    std::vector<int> out;
    for (const auto* req : connector.SentOf<KVNF::cs_collection_book_list_req>()) out.push_back(req->group_key());
    return out;
  }
  // A rank above `rewarded` leaves a reward waiting: rank 2 with rewarded 1 has rank 2 to claim,
  // while 2 and 2 has nothing left.
  static void Servant(KVNF::Collection_Mons_Regist& r, int key, int slot, int rank, int rewarded) {
    r.set_key(key);
    r.set_slotnum(slot);
    r.set_current_rank(rank);
    r.set_last_reward_rank(rewarded);
  }
  // Delivers a list reply as the server would, then steps two frames so that checks on the cells
  // see the redrawn board.
  void Reply(const KVNF::sc_collection_book_list_res& res) {
    manager.On_sc_collection_book_list_res(AGENTTYPE::FIELD, 0, res);
    frames.Step(2);
  }
  UIPictorialItem* Cell(int i) { return book->GetUICollectionPanel()->GetCommonCollectionItemBy(i); }

};

TEST_F(ControlServantTest, TheFirstGroupIsAskedForAndTheGroupChosenLastStays) {
  ControlServant& tab = OpenTab();
  EXPECT_EQ(tab.IndexKeys(), (std::vector<std::string>{"ga", "gb"}));
  EXPECT_EQ(ListGroups().back(), kGroupA);
  tab.ClickGroup(1);
  EXPECT_EQ(ListGroups().back(), kGroupB);
  // Leaving the book and opening it again must not fall back to the first group: the same tab
  // object still has "gb" selected and asks for group 502 once more.
  book->OnClickTopBarBackBtn();
  OpenTab();
  EXPECT_EQ(tab.SelectedId(), "gb");
  EXPECT_EQ(ListGroups().back(), kGroupB);
  // Only requests have gone out so far and no reply has come in, so the register-all button has no
  // group to claim for and must send nothing.
  book->OnClickRegistAll();
  EXPECT_TRUE(connector.SentOf<KVNF::cs_collection_book_action_req>().empty()) << "no group replied yet";
}

TEST_F(ControlServantTest, AServantWithAReadySkinShowsItsLastRewardRankAndAnEmptyGroupEmptiesTheBoard) {
  ControlServant& tab = OpenTab();
  // The owl's ranks are all rewarded (2 of 2), so a red dot on it can come only from this skin.
  servants.pictorialSkins[kOwl] = {kSkin};
  KVNF::sc_collection_book_list_res res;
  res.set_group_key(kGroupA);
  // The owl is added before the fox but sits in slot 2, the fox in slot 1. Finding the fox at
  // index 0 later shows that the board sorts by slot number and not by order of arrival.
  Servant(*res.mutable_collections()->add_regist_summonned_monsters(), kOwl, 2, 2, 2);
  KVNF::Collection_Mons_NotReg& fox = *res.mutable_collections()->add_notreg_summonned_monsters();
  fox.set_key(kFox);
  fox.set_slotnum(1);
  KVNF::Collection_Item_RegistState& skin = *res.mutable_collections()->add_regist_skins();
  // The skin record names no servant. Its slot number 2 ties it to the owl, and state 2 means
  // ready to claim.
  skin.set_slotnum(2);
  skin.set_state(2);
  skin.mutable_item()->mutable_item()->set_key(kSkin);
  Reply(res);
  ASSERT_EQ(tab.Servants().size(), 2u);
  EXPECT_EQ(tab.Servants()[0].actorKey, kFox) << "by slot";
  EXPECT_TRUE(tab.HasReward(tab.Servants()[1])) << "its skin waits";
  ASSERT_NE(Cell(1), nullptr);
  EXPECT_TRUE(Cell(1)->ImageRedDot->activeSelf());
  EXPECT_EQ(servants.slotLooks.at(Cell(1)->_servantView.Get()).tierText, "2");
  EXPECT_TRUE(Cell(0)->IsGrey()) << "nothing claimed";
  // A servant entry is a servant slot with its element and rarity ground and
  // no outline; one not claimed hides its label and greys its portrait once
  // the grey material has come.
  const ServantsFace::ServantSlotLook& claimed = servants.slotLooks.at(Cell(1)->_servantView.Get());
  EXPECT_TRUE(claimed.useAttribute && claimed.useRarityBackImage && !claimed.useOutLine);
  EXPECT_TRUE(claimed.labelShown);
  EXPECT_EQ(claimed.portraitMaterial, nullptr);
  EXPECT_FALSE(servants.slotLooks.at(Cell(0)->_servantView.Get()).labelShown);
  EXPECT_FALSE(Cell(0)->HasGrayScale()) << "the grey material is still loading";
  // Finishes the pending loads. The portrait is greyed only from here on, which is why the same
  // cell is checked before and after this call.
  assets.CompleteAll();
  ASSERT_TRUE(Cell(0)->HasGrayScale());
  EXPECT_NE(servants.slotLooks.at(Cell(0)->_servantView.Get()).portraitMaterial, nullptr);

  KVNF::sc_collection_book_list_res empty;
  empty.set_group_key(kGroupB);
  // The call is made for its side effect: it marks the collections message as present though it
  // holds no entries, so the reply reads as an empty group and not as one without collections.
  empty.mutable_collections();
  Reply(empty);
  EXPECT_EQ(book->GetUICollectionPanel()->Count(2), 0) << "no cell of the other group stays to be tapped";
}

TEST_F(ControlServantTest, AClaimRedrawsTheServantInPlaceAndANewRecordOfARewardedServantIsAppended) {
  ControlServant& tab = OpenTab();
  servants.pictorialSkins[kFox] = {kSkin};
  KVNF::sc_collection_book_list_res res;
  res.set_group_key(kGroupA);
  // Rank 2 is reached and rank 1 rewarded, so the cell starts with a red dot that the claim below
  // must remove.
  Servant(*res.mutable_collections()->add_regist_summonned_monsters(), kFox, 1, 2, 1);
  Reply(res);
  ASSERT_TRUE(Cell(0)->ImageRedDot->activeSelf());
  KVNF::sc_collection_book_action_res action;
  action.set_group_key(kGroupA);
  // The update carries the same servant and slot with rewarded raised to 2, so it overwrites entry
  // 0. The added record is in slot 4 and becomes a second entry, because the fox already on the
  // board has been rewarded.
  Servant(*action.mutable_collecion_change_list()->add_update_summonned_monsters(), kFox, 1, 2, 2);
  Servant(*action.mutable_collecion_change_list()->add_add_summonned_monsters(), kFox, 4, 1, 0);
  // No frame is stepped after this call, so the checks below hold only if the handler redraws the
  // cell itself.
  manager.On_sc_collection_book_action_res(AGENTTYPE::FIELD, 0, action);
  ASSERT_EQ(tab.Servants().size(), 2u) << "the rewarded fox is not merged";
  EXPECT_EQ(tab.Servants()[0].lastRewardRank, 2);
  EXPECT_FALSE(Cell(0)->ImageRedDot->activeSelf()) << "every rank claimed";
  EXPECT_EQ(servants.slotLooks.at(Cell(0)->_servantView.Get()).tierText, "2");
}

TEST_F(ControlServantTest, ATapAsksForTheServantsDetailsFirst) {
  ControlServant& tab = OpenTab();
  KVNF::sc_collection_book_list_res res;
  res.set_group_key(kGroupA);
  Servant(*res.mutable_collections()->add_regist_summonned_monsters(), kOwl, 3, 1, 1);
  Reply(res);
  // The tap only asks for details. The one entry in detailAnswers is the callback still waiting
  // for its answer, which the test never gives.
  Cell(0)->OnClick();
  EXPECT_TRUE(servants.Has("SendServantDetails(40002)"));
  ASSERT_EQ(servants.detailAnswers.size(), 1u);
  EXPECT_EQ(tab.Servants()[0].slotNumber, 3);
}

// Builds the servant popup's view directly on the canvas, without opening the popup through the
// tab. The book window underneath still takes the replies, so the view can be watched as the data
// changes.
class UIViewPictorialServantTest : public ControlServantTest {
 protected:
  UIViewPictorialServant* MakeView(int group, int slot) {
    viewRoot = engine::SceneObject::Create("UIViewPictorialServant", canvas->transform());
    viewRoot->ReplaceTransform<engine::RectTransform>();
    UIViewPictorialServant::BuildTemplate(*viewRoot);
    viewRoot->SetActive(true);
    UIViewPictorialServant* view = viewRoot->GetComponent<UIViewPictorialServant>();
    auto context = std::make_shared<ContextPopupPictorialServant>();
    // The aliasing constructor keeps the whole context alive while pointing at what Set returns,
    // so the view shares ownership although the local variable ends here. Group and slot -1 make a
    // view outside the book.
    view->OnSetContext(std::shared_ptr<ContextPopupPictorialServant>(context, context->Set(kFox, group, slot)));
    return view;
  }
  void TearDown() override {
    // The view goes first, while the window and the rank table it was built on are still there. A
    // test that destroys its view itself has to make a new one, or this pointer is left dangling.
    if (viewRoot) engine::Object::DestroyImmediate(viewRoot);
    ControlServantTest::TearDown();
  }
  // Uses the fox in group 501, slot 1, the same place as MakeView(kGroupA, 1), so the reply
  // reaches the view under test.
  void Ranks(int rank, int rewarded) {
    KVNF::sc_collection_book_list_res res;
    res.set_group_key(kGroupA);
    Servant(*res.mutable_collections()->add_regist_summonned_monsters(), kFox, 1, rank, rewarded);
    Reply(res);
  }
  // The card the evolution strip shows for `rank` (from 1), as the servant
  // face drew it; none when that rank is not in view.
  const RecordingServants::ServantIconState* Card(const UIViewPictorialServant& view, int rank) {
    for (engine::RecyclingListItem* item : view._evolution->List()->shownItems()) {
      // List indices start at 0 and ranks at 1, so rank 12 is item 11. The result points into the
      // recorder's own records, so tests look the card up again after each change.
      if (item->itemIndex() != rank - 1) continue;
      const auto it = servants.servantIcons.find(item->sceneObject());
      return it == servants.servantIcons.end() ? nullptr : &it->second;
    }
    return nullptr;
  }
  // The item icon the skin strip shows for its skin `index`; none when not in view.
  static UIInvenItem* SkinIcon(const UIViewPictorialServant& view, int index) {
    for (engine::RecyclingListItem* item : view._skin->List()->shownItems()) {
      if (item->itemIndex() == index) return item->sceneObject()->GetComponent<UIInvenItem>();
    }
    return nullptr;
  }
  static int SkinKey(const UIInvenItem& icon) { return icon.InvenItem() ? icon.InvenItem()->Key() : 0; }
  static bool SkinChecked(const UIInvenItem& icon) {
    const engine::Image* check = icon.checkIconBackImg.Get();
    return check && check->sceneObject()->activeSelf();
  }
  // Flips the toggle from whatever state it is in, so that each tap is a real change of value,
  // including a second tap on the same icon.
  static void Tap(UIInvenItem& icon) { icon.Toggle()->SetIsOn(!icon.Toggle()->isOn()); }
  RecordingActors actors;
  // Declared after `actors` so that it is destroyed first; the face never points at a recorder
  // that is already gone.
  ScopedFace<ActorsFace> actorsFace{&actors};
  engine::SceneObject* viewRoot = nullptr;
};

TEST_F(UIViewPictorialServantTest, AReadyRankClaimsOnceAndTurnsIntoACheckWithTheEffect) {
  // Rank 2 reached and rank 1 rewarded gives one card of each kind: rank 1 checked, rank 2 ready
  // with a red dot, rank 3 not reached and without a click handler.
  Ranks(2, 1);
  UIViewPictorialServant* view = MakeView(kGroupA, 1);
  frames.Step();
  ASSERT_EQ(view->_evolution->List()->itemCount(), 3);
  for (int rank = 1; rank <= 3; ++rank) {
    const RecordingServants::ServantIconState* card = Card(*view, rank);
    ASSERT_NE(card, nullptr) << rank;
    EXPECT_EQ(card->actorKey, kFox) << "each card shows the servant";
    EXPECT_EQ(card->rank, rank);
  }
  EXPECT_TRUE(Card(*view, 1)->check);
  EXPECT_TRUE(Card(*view, 2)->redDot);
  EXPECT_FALSE(Card(*view, 3)->redDot);
  EXPECT_FALSE(Card(*view, 3)->onClick) << "not reached";
  Card(*view, 2)->onClick();
  const auto claims = connector.SentOf<KVNF::cs_collection_book_action_req>();
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0]->rank_value(), 2);
  EXPECT_EQ(claims[0]->group_key(), kGroupA);
  EXPECT_EQ(claims[0]->slot_num(), 1);
  EXPECT_EQ(claims[0]->mon_key(), kFox);

  // Stands for the server's answer to the claim. Rank 2 goes from ready to claimed while the view
  // is open, and that change is what plays the effect.
  Ranks(2, 2);
  EXPECT_TRUE(Card(*view, 2)->check);
  EXPECT_FALSE(Card(*view, 2)->redDot);
  EXPECT_TRUE(view->_effect->activeSelf()) << "the claim's effect";
  EXPECT_FALSE(Card(*view, 2)->onClick) << "a claimed rank is not claimed again";
  frames.StepSeconds(2.5);
  EXPECT_FALSE(view->_effect->activeSelf());
  // The same reply again: rank 2 was claimed already, so nothing changes state and the effect must
  // stay off.
  Ranks(2, 2);
  EXPECT_FALSE(view->_effect->activeSelf()) << "a rank claimed before plays no effect when drawn again";
}

TEST_F(UIViewPictorialServantTest, AReadySkinClaimsItsItemKeyAndOutsideTheBookNothingClaims) {
  servants.pictorialSkins[kFox] = {kSkin};
  KVNF::sc_collection_book_list_res res;
  res.set_group_key(kGroupA);
  // A reference into `res`, so later changes of state alter the next reply sent. The reply has no
  // rank record at all; slot 1 alone links the skin to the view.
  KVNF::Collection_Item_RegistState& skin = *res.mutable_collections()->add_regist_skins();
  skin.set_slotnum(1);
  skin.set_state(2);
  skin.mutable_item()->mutable_item()->set_key(kSkin);
  Reply(res);
  UIViewPictorialServant* view = MakeView(kGroupA, 1);
  frames.Step();
  ASSERT_EQ(view->_skin->List()->itemCount(), 1);
  UIInvenItem* icon = SkinIcon(*view, 0);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(SkinKey(*icon), kSkin) << "the skin is drawn as its item";
  EXPECT_TRUE(icon->IsReddot());
  Tap(*icon);
  const auto claims = connector.SentOf<KVNF::cs_collection_book_action_req>();
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0]->itemkey(), kSkin);
  // Rank and skin claims share one request type. A skin claim fills the item key and must leave
  // the rank value unset.
  EXPECT_FALSE(claims[0]->has_rank_value());

  // The check mark's picture is there already, as after its first load.
  const auto dim = std::make_unique<engine::Sprite>("dim", 8, 8);
  // The icon receives a raw pointer, so the test body owns the sprite and keeps it until after the
  // view is destroyed below.
  icon->checkIconBackImg->SetSprite(dim.get());
  skin.set_state(1);
  Reply(res);
  EXPECT_FALSE(icon->IsReddot());
  EXPECT_TRUE(SkinChecked(*icon)) << "the claimed skin shows its check mark";
  EXPECT_TRUE(view->_effect->activeSelf()) << "the claim's effect";
  Tap(*icon);
  EXPECT_EQ(connector.SentOf<KVNF::cs_collection_book_action_req>().size(), 1u) << "a claimed skin is not claimed again";

  engine::Object::DestroyImmediate(viewRoot);
  // The skin is made ready again so that the missing red dot comes from the view's group and slot
  // of -1, not from a reward already claimed.
  skin.set_state(2);
  Reply(res);
  view = MakeView(-1, -1);
  frames.Step();
  icon = SkinIcon(*view, 0);
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->IsReddot());
  ASSERT_NE(Card(*view, 1), nullptr);
  EXPECT_FALSE(Card(*view, 1)->redDot);
  EXPECT_FALSE(Card(*view, 1)->onClick);
  Tap(*icon);
  EXPECT_EQ(connector.SentOf<KVNF::cs_collection_book_action_req>().size(), 1u);
}

// A servant of a rank table longer than the strip shows at once.
class UIViewPictorialServantManyRanksTest : public UIViewPictorialServantTest {
 protected:
  // Set in the constructor because SetUp builds the rank rows from it.
  UIViewPictorialServantManyRanksTest() { ranks_ = 12; }
};

// A servant with more ranks and skins than the strips show at once: each
// strip holds one icon per rank or skin and scrolls across to the last.
TEST_F(UIViewPictorialServantManyRanksTest, EveryRankAndSkinHasItsIconInAStripThatScrollsAcross) {
  std::vector<int> skins;
  for (int i = 0; i < 10; ++i) skins.push_back(kSkin + i);
  servants.pictorialSkins[kFox] = skins;
  UIViewPictorialServant* view = MakeView(kGroupA, 1);
  frames.Step();

  struct Case {
    engine::RecyclingListView* list;
    int count;
  };
  for (const Case& c : {Case{view->_evolution->List(), 12}, Case{view->_skin->List(), 10}}) {
    ASSERT_NE(c.list, nullptr);
    EXPECT_EQ(c.list->itemCount(), c.count);
    EXPECT_EQ(c.list->arrangement(), engine::RecyclingListView::Arrangement::LeftToRight);
    const auto* scroll = c.list->sceneObject()->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->horizontal());
    EXPECT_LT(c.list->shownItemCount(), c.count) << "more than the strip shows at once";
  }
  // Before scrolling, the last rank and skin have no item in view, so both lookups give null. This
  // proves that the checks after the move see icons bound by scrolling.
  EXPECT_EQ(Card(*view, 12), nullptr);
  EXPECT_EQ(SkinIcon(*view, 9), nullptr);
  // Indices start at 0: item 11 is rank 12, and item 9 is the tenth skin, key 9401 + 9 = 9410.
  view->_evolution->List()->MovePanelToItemIndex(11);
  view->_skin->List()->MovePanelToItemIndex(9);
  frames.Step();
  const RecordingServants::ServantIconState* last = Card(*view, 12);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->actorKey, kFox);
  EXPECT_EQ(last->rank, 12);
  UIInvenItem* lastSkin = SkinIcon(*view, 9);
  ASSERT_NE(lastSkin, nullptr);
  EXPECT_EQ(SkinKey(*lastSkin), kSkin + 9);
  EXPECT_TRUE(servants.Has("BuildServantIcon(UIViewServantIcon)"));
}

ServantsFace::SkillInfo SkillOf(int key, int maxLevel, const char* usingType, float coolTime) {
  ServantsFace::SkillInfo skill;
  skill.skillKey = key;
  skill.name = "bite";
  skill.maxLevel = maxLevel;
  skill.usingType = usingType;
  skill.coolTime = coolTime;
  return skill;
}

TEST_F(UIViewPictorialServantTest, TheServantsLookAndItsFirstSkillShowAndASkinChangesTheModel) {
  // Skills, models and texts are set before the view is made, because the first skill and the
  // labels are checked without stepping a frame.
  servants.skills[kFox] = {SkillOf(7101, 5, "A", 2.5f)};
  servants.skinModels[kFox] = {"Actor/Mon/fox", "Actor/Mon/fox_snow"};
  strings.texts["ethnic_beast"] = "Beast";
  strings.texts["comn_hero"] = "Hero";
  UIViewPictorialServant* view = MakeView(kGroupA, 1);
  EXPECT_TRUE(servants.Has(fmt::format("ShowSkinList(true,{})", kFox)));
  EXPECT_EQ(view->_servantTypeText->text(), "Beast");
  EXPECT_EQ(view->RatingColorNumber(), 3) << "hero";
  EXPECT_EQ(view->_ratingText->text(), "Hero");
  ASSERT_TRUE(view->Skill().has_value()) << "the first skill is on the page at once";
  EXPECT_EQ(view->Skill()->skillKey, 7101);
  EXPECT_EQ(view->SelectedTab(), 0);
  EXPECT_TRUE(view->_skillPage->activeSelf());
  EXPECT_FALSE(view->_descriptionPage->activeSelf());

  ASSERT_TRUE(servants.onSkinSelect);
  servants.onSkinSelect(1);
  const MirelDummyActor* model = actors.FindDummy(view->_uiViewModel->Actor());
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->modelPath, "Actor/Mon/fox_snow");
  EXPECT_EQ(model->actorDataKey, kFox);
  EXPECT_EQ(model->itemKeys.size(), 1u) << "the servant's own weapon";
  servants.onSkinSelect(0);
  // Looked up again because a skin change may replace the actor, which would leave the earlier
  // pointer stale.
  model = actors.FindDummy(view->_uiViewModel->Actor());
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->modelPath, "Actor/Mon/fox");
  // Only indices 0 and 1 have a model. An index past the list must leave the current model
  // standing.
  servants.onSkinSelect(5);
  EXPECT_EQ(actors.FindDummy(view->_uiViewModel->Actor())->modelPath, "Actor/Mon/fox") << "no such skin";

  view->_tabToggles[1]->SetToggle(true, true);
  EXPECT_EQ(view->SelectedTab(), 1);
  EXPECT_FALSE(view->_skillPage->activeSelf());
  EXPECT_TRUE(view->_descriptionPage->activeSelf());
  EXPECT_FALSE(view->_tabToggles[0]->IsToggle());
  view->_tabToggles[1]->SetToggle(false, true);
  EXPECT_TRUE(view->_tabToggles[1]->IsToggle()) << "a touch on the tab shown keeps it";
  EXPECT_TRUE(view->_descriptionPage->activeSelf());
}

TEST_F(UIViewPictorialServantTest, TheSkillLevelStepsBetweenOneAndItsMaximum) {
  strings.texts["smUI_skillGetRank"] = "rank";
  strings.texts["skill_RequireLevel"] = "Lv.{0}";
  UIViewPictorialServant* view = MakeView(kGroupA, 1);
  const ServantsFace::SkillInfo bite = SkillOf(7101, 2, "A", 2.5f);
  view->SetSkillInformation(bite, 1);
  EXPECT_FALSE(view->_minusButton->interactable());
  EXPECT_TRUE(view->_plusButton->interactable());
  EXPECT_TRUE(view->_starIcon->activeSelf());
  // The row for skill 7101 at level 1 needs rank 2, which gives "2 rank" with the star. Level 2
  // needs character level 15, so the text below becomes "Lv.15" and the star goes.
  EXPECT_EQ(view->_acquireText->text(), "2 rank") << "the rank the skill needs, one space, the text";
  EXPECT_TRUE(view->_coolTimeIcon->activeSelf());
  EXPECT_EQ(view->_coolTimeText->text(), "2.5s");
  EXPECT_EQ(view->_skillTypeText->text(), "A");

  view->_plusButton->onClick.Invoke();
  EXPECT_EQ(view->Level(), 2);
  EXPECT_FALSE(view->_plusButton->interactable());
  EXPECT_FALSE(view->_starIcon->activeSelf());
  EXPECT_EQ(view->_acquireText->text(), "Lv.15") << "the character level level 2 needs";
  // Invoke calls the handler even though the button is not interactable, so this tests the limit
  // in the handler itself and not just the disabled button.
  view->_plusButton->onClick.Invoke();
  EXPECT_EQ(view->Level(), 2) << "stops at the maximum";
  view->_minusButton->onClick.Invoke();
  view->_minusButton->onClick.Invoke();
  EXPECT_EQ(view->Level(), 1) << "stops at 1";

  view->SetSkillInformation(SkillOf(7102, 9, "P", 1.0f), 7);
  EXPECT_EQ(view->Level(), 7);
  EXPECT_FALSE(view->_coolTimeIcon->activeSelf()) << "a passive skill has no cool-down";
  EXPECT_TRUE(view->_coolTimeText->text().empty());
  // The level shown is 7 and the new skill ends at 5, so it drops to 5. With a maximum of 0,
  // below, the lower bound wins and the level is 1.
  view->SetSkillInformation(SkillOf(7103, 5, "A", 1.0f), view->Level());
  EXPECT_EQ(view->Level(), 5) << "the level shown last, within the new skill's range";
  view->SetSkillInformation(SkillOf(7104, 0, "A", 1.0f), 3);
  EXPECT_EQ(view->Level(), 1) << "a skill without levels stays at 1";
}

}  // namespace
