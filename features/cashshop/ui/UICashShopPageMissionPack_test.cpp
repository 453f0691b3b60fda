// The mission pack page: its product tabs, the missions of the selected
// product from the quest answer (sorted, counted, claimable as the server
// says), the total of its rewards, and what claiming sends and shows.
#include "features/cashshop/ui/UICashShopPageMissionPack.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateRegistry.h"
#include "features/cashshop/ui/UICashShopPageConditionBoard.h"
#include "features/cashshop/ui/UICashShopPageContents.h"
#include "features/cashshop/ui/UICashShopPageItemLoader.h"
#include "features/cashshop/ui/UICashShopPageLoaderMissionPack.h"
#include "features/cashshop/ui/UICashShopPageMissionPackItem.h"
#include "features/cashshop/ui/UICashShopPageMissionItem.h"
#include "features/cashshop/ui/testing/CashShopUiTestBed.h"
#include "net/connector/records/quest.pb.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingTooltips.h"

namespace {

using M = MirelCashShopManager;
using Page = UICashShopPageMissionPack;

// One mission reward as the server lists it: the reward's id, its claim status and the quest it
// hangs on. In these tests status 0 is unfinished, 1 is claimable and 2 is already claimed.
struct Mission {
  int id;
  int status;
  const char* quest;
};

// Runs a mission pack page against recorded services. List plays the server's product list and
// Answer plays the reply to the page's quest request. A test usually shows a page, calls List,
// then Answer, and steps frames before it looks at cells.
class UICashShopPageMissionPackTest : public CashShopUiTestBed {
 protected:
  void SetUp() override {
    CashShopUiTestBed::SetUp();
    // The rows differ on purpose. Only product 81 carries the discount tag. q1 has a mission row
    // whose count of 5 must win over its mission_count of 1, q2 has only its mission_count of 2,
    // and q3 has a goal of 0. Item 5001 stacks up to 99, while 6001 does not stack.
    tables
        .Add("GameCashShopData", R"([
          {"uid": 81, "page": 8, "type": 16, "itemName": "pack_a", "itemDesc": "pack_a_desc", "tag_DC_whether": 1,
           "itemPath": "GUI/Templates/Purchaser/MissionCell.template"},
          {"uid": 82, "page": 8, "type": 16, "itemName": "pack_b",
           "itemPath": "GUI/Templates/Purchaser/MissionCell.template"},
          {"uid": 91, "page": 9, "type": 16, "itemName": "pack_c",
           "itemPath": "GUI/Templates/Purchaser/MissionCell.template"}])")
        .Add("GameCashCategoryData", R"([{"uniqueId": "CASHSHOP_CATEGORY_8", "page": 8, "pageName_imgString": "mp"},
                                           {"uniqueId": "CASHSHOP_CATEGORY_9", "page": 9, "pageName_imgString": "mp2"}])")
        .Add("GameQuestData", R"([
          {"quest_id": "q1", "quest_desc": "d_q1", "mission_count": 1, "quest_order": 1},
          {"quest_id": "q2", "quest_desc": "d_q2", "mission_count": 2, "quest_order": 2},
          {"quest_id": "q3", "quest_desc": "d_q3", "mission_count": 0, "quest_order": 3},
          {"quest_id": "q9", "quest_desc": "d_q9", "mission_count": 1}])")
        .Add("GameMissionInfo", R"([{"quest_id": "q1", "count": 5}])")
        .Add("GameItemData", R"([{"Key": 5001, "stackMax": 99}, {"Key": 6001, "stackMax": 1}])")
        .Open();
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("MissionPack");
    page = Page::BuildTemplate(*root);
    board = UICashShopPageConditionBoard::Build(root->transform());
    // Lets start routines that wait for the end of a frame finish before the test body begins.
    frames.Step(2);
  }
  // The products of the page, each with its missions (reward i gives 5001 x id).
  void List(const std::vector<std::pair<int, std::vector<Mission>>>& products, int status = 3, int shopPage = 8) {
    KVNF::sc_common_shop_product_list_res res;
    res.set_shop_page(shopPage);
    for (const auto& [uid, missions] : products) {
      KVNF::Client_Common_Shop_Product& p = *res.add_products();
      p.set_uid(uid);
      p.mutable_limit_info()->set_status(status);
      for (const Mission& m : missions) {
        KVNF::Client_Common_Shop_Condition_Reward& r = *p.add_condition_rewards();
        r.set_id(m.id);
        r.set_status(m.status);
        r.set_condition_type("quest");
        r.set_condition_value(m.quest);
        KVNF::InvenItem& item = *r.add_reward_items();
        item.mutable_item()->set_key(5001);
        // The item count equals the reward id, so a total tells which missions went into it:
        // missions 1 and 2 together give 3.
        item.mutable_item()->set_count(m.id);
      }
    }
    manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, res);
  }
  // The quest manager's answer to the waiting mission request.
  void Answer(const std::vector<std::tuple<const char*, int, int>>& records) {
    // A failed assertion leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(quests.questTabListCallbacks.count(Page::kQuestListContext)) << "no mission request waits";
    // The callback is taken out and erased before it is called, because the page may send its next
    // request from inside the callback under the same context. Erasing afterwards would drop that
    // new request.
    auto callback = std::move(quests.questTabListCallbacks[Page::kQuestListContext]);
    quests.questTabListCallbacks.erase(Page::kQuestListContext);
    KVNF::sc_quest_tab_list_res res;
    res.set_context(Page::kQuestListContext);
    KVNF::Quest_Subtab& tab = *res.add_quests();
    for (const auto& [id, status, progress] : records) {
      KVNF::Quest& q = *tab.add_quest();
      q.set_id(id);
      q.set_status(status);
      // Each quest gets exactly one mission, which carries the progress.
      q.add_missions()->set_progress(progress);
    }
    callback(res);
  }
  std::vector<int> RowIds() const {
    std::vector<int> ids;
    for (const Page::QuestData& row : page->CurQuestData()) ids.push_back(row.rewardID);
    return ids;
  }
  UICashShopPageMissionItem* RowCell(int rewardID) {
    for (int i = 0; i < page->QuestList()->GetItemTotalCount(); ++i) {
      UICashShopPageMissionItem* cell = page->QuestList()->Get(i);
      // Get may return no cell for an index, and rows are sorted by the page, so the cell is
      // looked up by its reward id and not by its position.
      if (cell && cell->CurQuestInfo().rewardID == rewardID) return cell;
    }
    return nullptr;
  }

  RecordingQuests quests;
  // Declared after the recorder it points to, so it is destroyed first and never refers to a dead
  // recorder. The tooltips pair below keeps the same order.
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  Page* page = nullptr;
  UICashShopPageConditionBoard* board = nullptr;
};

TEST_F(UICashShopPageMissionPackTest, TheMissionsShowTheServersProgressClaimableFirstThenUnfinishedThenClaimed) {
  page->Show(8);
  List({{81, {{4, 2, "q3"}, {1, 0, "q1"}, {2, 1, "q2"}, {3, 0, "q_unknown"}}}});
  // The request names the quests in the order of the server's rewards, the unknown one included;
  // sorting comes only with the answer.
  ASSERT_TRUE(quests.Has("SendQuestTabListReq(8 q3 q1 q2 q_unknown)")) << quests.calls.back();
  // Quest status 5 stands for a completed quest here and 2 for one in progress. q2 and q3 are both
  // complete, but reward 2 can still be claimed and reward 4 has been, so the rows come out as 2,
  // 1, 4.
  Answer({{"q1", 2, 3}, {"q2", 5, 0}, {"q3", 5, 0}});
  // The reward whose quest the answer lacks makes no row.
  EXPECT_EQ(RowIds(), (std::vector<int>{2, 1, 4}));
  const Page::QuestData& unfinished = page->CurQuestData()[1];
  EXPECT_EQ(unfinished.curCount, 3);
  EXPECT_EQ(unfinished.maxCount, 5) << "the goal is the mission's count";
  EXPECT_EQ(unfinished.title, "W!d_q1");
  const Page::QuestData& done = page->CurQuestData()[0];
  EXPECT_TRUE(done.IsCompleted());
  // The answer gave q2 a progress of 0, yet the row counts 2 of 2: a completed quest shows its
  // full goal whatever progress was sent.
  EXPECT_EQ(done.curCount, 2);
  EXPECT_EQ(done.maxCount, 2) << "without a mission row the quest's mission count";

  // The row data is ready as soon as the answer is in, but the list and its cells need some frames
  // to be created.
  frames.Step(3);
  ASSERT_TRUE(page->QuestList());
  ASSERT_EQ(page->QuestList()->GetItemTotalCount(), 3);
  UICashShopPageMissionItem* claimable = RowCell(2);
  UICashShopPageMissionItem* locked = RowCell(1);
  UICashShopPageMissionItem* claimed = RowCell(4);
  ASSERT_TRUE(claimable && locked && claimed);
  EXPECT_TRUE(claimable->claimButton->interactable());
  EXPECT_TRUE(claimable->redDot->activeSelf());
  EXPECT_FALSE(claimable->lockObject->activeSelf());
  EXPECT_FALSE(locked->claimButton->interactable());
  EXPECT_TRUE(locked->lockObject->activeSelf());
  EXPECT_EQ(locked->countLabel->text(), "3/5");
  // Progress 3 over the goal of 5 fills 0.6 of the gauge.
  EXPECT_FLOAT_EQ(locked->gaugeFill->fillAmount(), 0.6f);
  // A claimed row differs from a locked one: neither button can be pressed, but only the
  // unfinished mission shows the lock.
  EXPECT_FALSE(claimed->claimButton->interactable());
  EXPECT_FALSE(claimed->lockObject->activeSelf());
  // A completed quest without a goal shows its gauge full, dividing nothing.
  EXPECT_EQ(claimed->countLabel->text(), "0/0");
  EXPECT_FLOAT_EQ(claimed->gaugeFill->fillAmount(), 1.0f);
}

TEST_F(UICashShopPageMissionPackTest, TheProductAndItsTotalShowOnlyOnceAProductIsSelected) {
  EXPECT_FALSE(page->productCell->sceneObject()->activeSelf());
  EXPECT_FALSE(page->totalRewardGroup->activeSelf());
  page->Show(8);
  // No quest answer follows, so the product and its total must appear from the product list alone.
  List({{81, {{1, 1, "q1"}}}});
  frames.Step(2);
  EXPECT_TRUE(page->productCell->sceneObject()->activeSelf());
  EXPECT_TRUE(page->totalRewardGroup->activeSelf());
}

TEST_F(UICashShopPageMissionPackTest, AMissionTitleWithMarkupShowsAsText) {
  // The prefix stands in for text that reaches the title from outside the string table and happens
  // to contain markup.
  quests.formattedQuestPrefix = "<b>Ann</b> ";
  page->Show(8);
  List({{81, {{1, 0, "q1"}}}});
  Answer({{"q1", 2, 0}});
  frames.Step(3);
  UICashShopPageMissionItem* row = RowCell(1);
  ASSERT_TRUE(row);
  // Only the raw tag is looked for, so the test does not depend on how the label escapes it.
  EXPECT_EQ(row->titleLabel->text().find("<b>"), std::string::npos) << row->titleLabel->text();
}

TEST_F(UICashShopPageMissionPackTest, AnAnswerForTheProductShownBeforeAsksAgainForTheShownOne) {
  page->Show(8);
  // The first product's tab is selected by itself, so the one request sent here asks for q1.
  List({{81, {{1, 0, "q1"}}}, {82, {{7, 1, "q2"}}}});
  ASSERT_EQ(quests.Count("SendQuestTabListReq"), 1);
  // Moves to product 82 while the request for q1 is still waiting. All requests share one context,
  // so the page has to hold back the one for q2.
  page->OnValueChangedCategoryTab(1);
  EXPECT_EQ(quests.Count("SendQuestTabListReq"), 1) << "a second request would take the first one's answer";
  // This answer belongs to product 81, which is no longer shown. The page must drop its rows and
  // only then ask for q2.
  Answer({{"q1", 2, 0}});
  EXPECT_TRUE(page->CurQuestData().empty()) << "the first product's missions showed under the second";
  ASSERT_EQ(quests.Count("SendQuestTabListReq"), 2);
  EXPECT_TRUE(quests.Has("SendQuestTabListReq(8 q2)"));
  Answer({{"q2", 5, 0}});
  EXPECT_EQ(RowIds(), (std::vector<int>{7}));
}

TEST_F(UICashShopPageMissionPackTest, AProductThatLeftTheListKeepsItsTabAndAListedOneIsUpdatedInPlace) {
  page->Show(8);
  List({{81, {{1, 0, "q1"}}}, {82, {{7, 1, "q2"}}}});
  ASSERT_TRUE(page->CurPageInfo());
  EXPECT_EQ(page->CurPageInfo()->ProductDataList.size(), 2u);
  EXPECT_EQ(page->CurTabIndex(), 0);
  EXPECT_TRUE(page->discountGroup->activeSelf());
  EXPECT_EQ(page->descLabel->text(), "W!pack_a_desc");
  EXPECT_TRUE(page->productCell->sceneObject()->activeSelf());
  // An empty answer settles the waiting request, so that the second list is not mixed up with a
  // pending one.
  Answer({});
  // Product 81 is gone from this list and 82 comes back with a second reward. The page should keep
  // both records, with 82 still at index 1.
  List({{82, {{7, 1, "q2"}, {8, 0, "q9"}}}});
  ASSERT_EQ(page->CurPageInfo()->ProductDataList.size(), 2u) << "records are never dropped";
  EXPECT_EQ(page->CurProductData()->UID, 81) << "the tab still shows the product it showed";
  EXPECT_FALSE(page->productCell->sceneObject()->activeSelf()) << "no product cell for a product off the list";
  EXPECT_EQ(page->CurPageInfo()->ProductDataList[1].ConditionRewardList.size(), 2u) << "82 updated by uid";
}

TEST_F(UICashShopPageMissionPackTest, AnotherPageShownThroughTheSameViewStartsItsOwnRecords) {
  page->Show(8);
  List({{81, {{1, 0, "q1"}}}, {82, {{7, 1, "q2"}}}});
  Answer({});
  // The manager still holds the list of page 8 at this point; its products must not be taken over
  // as records of page 9.
  page->Show(9);
  ASSERT_TRUE(page->CurPageInfo());
  EXPECT_TRUE(page->CurPageInfo()->ProductDataList.empty()) << "the list held is still the last page's";
  List({{91, {{7, 1, "q2"}}}}, 3, 9);
  ASSERT_EQ(page->CurPageInfo()->ProductDataList.size(), 1u);
  EXPECT_EQ(page->CurPageInfo()->ProductDataList[0].UID, 91);
  EXPECT_EQ(page->CurPageInfo()->ProductDataList[0].Page, 9) << "a product keeps its own page for its red dot";
}

TEST_F(UICashShopPageMissionPackTest, TheTotalMergesStackableItemsOfOneKey) {
  KVNF::Client_Common_Shop_Condition_Reward a, b;
  const auto add = [](KVNF::Client_Common_Shop_Condition_Reward& r, int key, int count, int diff) {
    KVNF::InvenItem& item = *r.add_reward_items();
    item.mutable_item()->set_key(key);
    item.mutable_item()->set_count(count);
    item.set_count_diff(diff);
  };
  // Key 5001 comes three times over two rewards: the counts 2, 3 and 0 add up to 5, and the
  // differences 0, 0 and 4 to 4. Key 6001 comes twice with a stack limit of 1 and keeps two
  // entries. Together that makes three, in the order the keys were first met.
  add(a, 5001, 2, 0);
  add(a, 6001, 1, 0);
  add(b, 5001, 3, 0);
  add(b, 6001, 1, 0);
  add(b, 5001, 0, 4);
  b.add_reward_items();  // a reward without an item is left out
  const std::vector<M::ConditionReward> rewards{M::ConditionReward(a), M::ConditionReward(b)};
  const std::vector<KVNFCopyClass::InvenItem> total = Page::MakeTotalReward(rewards);
  ASSERT_EQ(total.size(), 3u);
  EXPECT_EQ(total[0].Key(), 5001);
  EXPECT_EQ(total[0].Count(), 5);
  EXPECT_EQ(total[0].record().count_diff(), 4);
  EXPECT_EQ(total[1].Key(), 6001);
  EXPECT_EQ(total[2].Key(), 6001) << "an item that does not stack stays apart";
}

TEST_F(UICashShopPageMissionPackTest, ClaimingSendsTheRewardAndAGrantedClaimIsAnnounced) {
  page->Show(8);
  // Before the page has its products nothing is sent.
  page->OnClickRewardItem(81, 2);
  EXPECT_TRUE(connector.SentOf<KVNF::cs_common_shop_receive_extra_reward_req>().empty());
  // Product 82 has no missions at all; it is there to show below that receiving all names it too.
  List({{81, {{2, 1, "q2"}}}, {82, {}}}, 3);
  page->OnClickRewardItem(81, 2);
  auto sent = connector.SentOf<KVNF::cs_common_shop_receive_extra_reward_req>();
  ASSERT_EQ(sent.size(), 1u);
  // Context 0 marks a claim of one reward, and receiving all uses context 1. The request's own uid
  // stays 0, since the product is named inside the rewards entry.
  EXPECT_EQ(sent[0]->context(), 0);
  EXPECT_EQ(sent[0]->uid(), 0);
  ASSERT_EQ(sent[0]->rewards_size(), 1);
  EXPECT_EQ(sent[0]->rewards(0).uid(), 81);
  ASSERT_EQ(sent[0]->rewards(0).condition_rewards_size(), 1);
  EXPECT_EQ(sent[0]->rewards(0).condition_rewards(0), 2);

  KVNF::sc_common_shop_receive_extra_reward_res res;
  res.set_context(0);
  // Result 0 means the claim was granted; this is what brings up the reward text.
  res.set_result(0);
  manager.On_sc_common_shop_receive_extra_reward_res(AGENTTYPE::FIELD, 0, res);
  ASSERT_EQ(hud.topTexts.size(), 1u);
  EXPECT_EQ(hud.topTexts[0], "W!comn_get_reward");

  // Receiving all names every growth product, no reward ids.
  page->OnClickReceiveAll();
  // The connector keeps everything sent so far, so the single claim is still entry 0 and the new
  // request is entry 1.
  sent = connector.SentOf<KVNF::cs_common_shop_receive_extra_reward_req>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1]->context(), 1);
  ASSERT_EQ(sent[1]->rewards_size(), 2);
  EXPECT_EQ(sent[1]->rewards(1).uid(), 82);
  EXPECT_EQ(sent[1]->rewards(0).condition_rewards_size(), 0);
  // A refused claim is told by the shop's message, not as a reward.
  res.set_context(0);
  res.set_result(13);
  manager.On_sc_common_shop_receive_extra_reward_res(AGENTTYPE::FIELD, 0, res);
  // The count of 1 is the text of the granted claim above. A second one would mean the refusal was
  // announced as a reward.
  EXPECT_EQ(std::count(hud.topTexts.begin(), hud.topTexts.end(), "W!comn_get_reward"), 1);
}

// The loader page: its package board borrows a mission pack slot of the
// product's template from the page host's pool.
class UICashShopPageLoaderMissionPackTest : public UICashShopPageMissionPackTest {
 protected:
  // The same path as itemPath in the product rows, which is how the board arrives at this
  // template.
  static constexpr const char* kCell = "GUI/Templates/Purchaser/MissionCell.template";
  void SetUp() override {
    UICashShopPageMissionPackTest::SetUp();
    engine::TemplateRegistry::Register("mission_cell", [](engine::SceneObject& root, const engine::TemplateParams&) {
      // The slot's parts are laid out as interface rectangles, so the root gets its RectTransform
      // before BuildTemplate adds them.
      root.ReplaceTransform<engine::RectTransform>();
      UICashShopPageMissionPackItem::BuildTemplate(root);
    });
    cell = std::make_unique<engine::Template>(kCell, "mission_cell", "Cell", true, engine::TemplateParams{});
    // The asset table gets only a plain pointer; the fixture's cell member owns the template and
    // has to stay alive while slots can be made from it.
    assets.assets[kCell] = cell.get();
    engine::SceneObject* hostRoot = engine::SceneObject::CreateWith<engine::RectTransform>("Host");
    host = hostRoot->AddComponent<UICashShopPageContents>();
    engine::Transform* t = hostRoot->transform();
    host->contentRoot = engine::SceneObject::CreateWith<engine::RectTransform>("Content", t)->transform();
    host->poolRoot = engine::SceneObject::CreateWith<engine::RectTransform>("Pool", t)->transform();
    // The host is set up with its content and pool roots and shown before the loader page is built
    // beneath it, as the board borrows its slot from that host.
    host->Show(8, 8);
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Loader", host->transform());
    loader = UICashShopPageLoaderMissionPack::BuildTemplate(*root);
    frames.Step(2);
  }
  void TearDown() override {
    // The host goes first, while the services of the base fixture are still up. The registry is
    // cleared last, after everything that could build from it.
    engine::Object::DestroyImmediate(host->sceneObject());
    UICashShopPageMissionPackTest::TearDown();
    engine::TemplateRegistry::Clear();
  }
  UICashShopPageMissionPackItem* Slot() const {
    UICashShopPageItemLoader* board = loader->packageBoard.Get();
    // Gives null both when there is no board and when the board holds another kind of slot, so a
    // non-null result also proves the slot's type.
    return board ? dynamic_cast<UICashShopPageMissionPackItem*>(board->GetCashShopPageItem()) : nullptr;
  }

  std::unique_ptr<engine::Template> cell;
  UICashShopPageContents* host = nullptr;
  UICashShopPageLoaderMissionPack* loader = nullptr;
};

TEST_F(UICashShopPageLoaderMissionPackTest, TheBoardShowsTheSelectedPackInAMissionPackSlotWithItsTotal) {
  // Each kind keeps its own live page: the first one of its kind set up.
  ASSERT_EQ(UICashShopPageMissionPack::Get(), page);
  ASSERT_EQ(UICashShopPageLoaderMissionPack::Get(), loader);
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Loader2", host->transform());
  UICashShopPageLoaderMissionPack* second = UICashShopPageLoaderMissionPack::BuildTemplate(*root);
  frames.Step(2);
  EXPECT_EQ(UICashShopPageLoaderMissionPack::Get(), loader) << "a second loader page took the live place";
  engine::Object::DestroyImmediate(loader->sceneObject());
  // The second loader page exists already but does not move up when the live one is destroyed.
  EXPECT_EQ(UICashShopPageLoaderMissionPack::Get(), nullptr);
  EXPECT_EQ(UICashShopPageMissionPack::Get(), page) << "the loader page gave up the other kind's live page";
  engine::Object::DestroyImmediate(page->sceneObject());
  page = nullptr;
  // Slot() reads the loader member, so the remaining page takes the place of the destroyed one.
  loader = second;

  loader->Show(8);
  List({{81, {{1, 0, "q1"}, {2, 0, "q2"}}}, {82, {{7, 1, "q2"}}}});
  // The slot makes its reward list only at the end of a frame, so TotalRewardList() would be null
  // without these steps.
  frames.Step(3);
  ASSERT_TRUE(Slot()) << "the board holds no mission pack slot";
  EXPECT_EQ(Slot()->Uid(), 81);
  EXPECT_TRUE(Slot()->missionDiscountGroup->activeSelf());
  ASSERT_EQ(Slot()->CurTotalRewardList().size(), 1u) << "the potions of both missions are one entry";
  // Missions 1 and 2 give one and two of item 5001, which merge into a single entry of 3.
  EXPECT_EQ(Slot()->CurTotalRewardList()[0].Count(), 3);
  ASSERT_TRUE(Slot()->TotalRewardList());
  EXPECT_EQ(Slot()->TotalRewardList()->GetItemTotalCount(), 1);
  // Frees the request for product 81; as long as it waited, the tab change below could not send
  // the one for q2.
  Answer({});
  loader->OnValueChangedCategoryTab(1);
  ASSERT_TRUE(Slot());
  // No frame passes after the tab change, so the board must refill its slot at once.
  EXPECT_EQ(Slot()->Uid(), 82);
  // The row of 82 has no discount tag, so the mark shown for 81 has to be hidden again.
  EXPECT_FALSE(Slot()->missionDiscountGroup->activeSelf());
  EXPECT_TRUE(quests.Has("SendQuestTabListReq(8 q2)"));
}

TEST_F(UICashShopPageLoaderMissionPackTest, ThePageHasNoDiscountTotalOrReceiveAllOfItsOwn) {
  loader->Show(8);
  List({{81, {{1, 1, "q1"}, {2, 0, "q2"}}}});
  frames.Step(3);
  // The loader page leaves these parts unset, so code shared with the plain page has to cope with
  // empty references.
  EXPECT_FALSE(loader->discountGroup);
  EXPECT_FALSE(loader->totalRewardGroup);
  EXPECT_FALSE(loader->receiveAllButton);
  EXPECT_TRUE(loader->CurTotalRewardList().empty()) << "the slot holds the total, not the page";
  ASSERT_TRUE(Slot());
  EXPECT_EQ(Slot()->CurTotalRewardList().size(), 1u);
  Answer({{"q1", 5, 1}, {"q2", 2, 0}});
  ASSERT_EQ(loader->CurQuestData().size(), 2u);
  // Reward 1 is claimable and reward 2 unfinished, so this page sorts its rows the same way as the
  // plain one.
  EXPECT_EQ(loader->CurQuestData()[0].rewardID, 1);
}

}  // namespace
