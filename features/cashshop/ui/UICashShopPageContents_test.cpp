// The page host of the cash shop screen: which template a page loads, when
// a page is reused, and the pool of product cells.
#include "features/cashshop/ui/UICashShopPageContents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/cashshop/ui/BaseCashShopPage.h"
#include "features/cashshop/ui/UICashShopPageItem.h"
#include "features/cashshop/ui/CashShopSlotRules.h"
#include "features/cashshop/ui/UICashShopPageItemLoader.h"
#include "features/cashshop/ui/UICashShopPageLoaderMonthlyPack.h"
#include "features/cashshop/ui/UICashShopPageMonthlyItem.h"
#include "features/cashshop/ui/UICashShopPageLoaderCostumePack.h"
#include "features/cashshop/ui/UICashShopPageLoaderGridPack.h"
#include "features/cashshop/ui/UICashShopPageLoaderSummonPack.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingStrings.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

// A page that writes down what it is shown.
class NotedPage : public UI::CashShop::BaseCashShopPage {
 public:
  // Recording the pages lets a test tell a reused page, which gathers several entries, from a new
  // one, which starts empty.
  void Show(int targetPage) override { shows.push_back(targetPage); }
  void Hide() override {}
  void RefreshPageInfo() override {}
  std::vector<int> shows;
};

constexpr const char* kCell = "GUI/Templates/Purchaser/Cell.template";

class UICashShopPageContentsTest : public engine::testing::EngineTest {
 protected:
  // Builds a host with its own content and pool roots, plus a slot outside both that plays the
  // borrower. The recording assets serve the page and cell templates by path.
  void SetUp() override {
    EngineTest::SetUp();
    engine::TemplateRegistry::Register("noted_page", [](engine::SceneObject& root, const engine::TemplateParams&) {
      root.ReplaceTransform<engine::RectTransform>();
      root.AddComponent<NotedPage>();
    });
    engine::TemplateRegistry::Register("cell", [](engine::SceneObject& root, const engine::TemplateParams&) {
      root.ReplaceTransform<engine::RectTransform>();
      // The pool rejects a copy without a UICashShopPageItem on its root, so the builder must put
      // one there.
      UICashShopPageItem::BuildTemplate(root);
    });
    for (const char* path : {"Pages/A.template", "Pages/B.template", "GUI/Templates/Purchaser/UICashShopPageGridPack.template"}) {
      pages.push_back(std::make_unique<engine::Template>(path, "noted_page", "Page", true, engine::TemplateParams{}));
      // The map holds raw pointers; `pages` and `cell` own the templates.
      assets.assets[path] = pages.back().get();
    }
    cell = std::make_unique<engine::Template>(kCell, "cell", "Cell", true, engine::TemplateParams{});
    assets.assets[kCell] = cell.get();
    // Pages 1 and 2 share a background, page 3 has another and page 4 has none. Products 93 and 94
    // have the same dailyFree_Group1, and 92 names a cell template that is not among the assets.
    tables
        .Add("GameCashCategoryData", R"([
          {"uniqueId": "CASHSHOP_CATEGORY_1", "page": 1, "background": "Pages/A"},
          {"uniqueId": "CASHSHOP_CATEGORY_2", "page": 2, "background": "Pages/A"},
          {"uniqueId": "CASHSHOP_CATEGORY_3", "page": 3, "background": "Pages/B"},
          {"uniqueId": "CASHSHOP_CATEGORY_4", "page": 4, "background": "NULL"}])")
        .Add("GameCashShopData", R"([
          {"uid": 91, "page": 1, "type": 1, "itemPath": "GUI/Templates/Purchaser/Cell.template"},
          {"uid": 92, "page": 1, "type": 1, "itemPath": "GUI/Templates/Purchaser/Other.template"},
          {"uid": 93, "page": 1, "type": 7, "dailyFree_Group1": 7, "itemPath": "GUI/Templates/Purchaser/Cell.template"},
          {"uid": 94, "page": 1, "type": 7, "dailyFree_Group1": 7, "itemPath": "GUI/Templates/Purchaser/Cell.template"}])")
        .Open();
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Host");
    host = root->AddComponent<UICashShopPageContents>();
    host->contentRoot = engine::SceneObject::CreateWith<engine::RectTransform>("Content", root->transform())->transform();
    host->poolRoot = engine::SceneObject::CreateWith<engine::RectTransform>("Pool", root->transform())->transform();
    slot = engine::SceneObject::CreateWith<engine::RectTransform>("Slot", root->transform())->transform();
  }
  void TearDown() override {
    // The host goes first, while the assets face is still in place: its OnDestroy releases the
    // page asset through AssetsFace.
    engine::Object::DestroyImmediate(host->sceneObject());
    EngineTest::TearDown();
    engine::TemplateRegistry::Clear();
  }
  // Null when the host holds no page or one that is not a NotedPage.
  NotedPage* Page() const { return dynamic_cast<NotedPage*>(host->CurContents()); }
  int Loads(const std::string& path) const {
    int n = 0;
    // Adds 1 for each recorded call that matches exactly, so the path must include the extension.
    for (const auto& call : assets.calls) n += call == "LoadAsset(" + path + ")";
    return n;
  }

  RecordingAssets assets;
  // Each face is declared after the recorder it points to, so it is destroyed first.
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  tablebuilder::FixtureTables tables;
  std::vector<std::unique_ptr<engine::Template>> pages;
  std::unique_ptr<engine::Template> cell;
  UICashShopPageContents* host = nullptr;
  engine::Transform* slot = nullptr;
};

TEST_F(UICashShopPageContentsTest, APageOfTheSameTypeAndTemplateReusesThePageAndAChangeReloadsIt) {
  host->Show(2, 1);
  NotedPage* first = Page();
  ASSERT_TRUE(first);
  // The id is kept because the first page is destroyed later, and a new page could be given the
  // same address.
  const int firstId = first->GetInstanceID();
  // Pages 1 and 2 differ only in number: type 2 and "Pages/A" stay the same, so the host calls
  // Show on the loaded page and its list grows to {1, 2}.
  host->Show(2, 2);
  EXPECT_EQ(Page(), first);
  EXPECT_EQ(first->shows, (std::vector<int>{1, 2}));
  EXPECT_EQ(Loads("Pages/A.template"), 1);
  // A cell is borrowed first so that the pool count of 0 below proves the pool was emptied.
  ASSERT_TRUE(host->PoolItemPop(kCell, slot));
  host->Show(2, 3);  // another template: the page and its pool go
  ASSERT_TRUE(Page());
  EXPECT_NE(Page()->GetInstanceID(), firstId);
  EXPECT_EQ(host->PooledCount(kCell), 0);
  host->Show(10, 3);  // another type, same template: loaded again
  // One load for type 2 and one for type 10: TemplatePathOf gives "Pages/B" for both, so only the
  // type differs.
  EXPECT_EQ(Loads("Pages/B.template"), 2);
}

TEST_F(UICashShopPageContentsTest, TypesWithoutAPageOfTheirOwnLoadTheFixedGrid) {
  // 1 has a name in CategoryPageType, the others have none; all four take the default branch.
  for (int type : {1, 4, 6, 7}) {
    EXPECT_EQ(UICashShopPageContents::TemplatePathOf(type, "Pages/A"), UICashShopPageContents::kDefaultGridTemplate)
        << type;
  }
  EXPECT_EQ(UICashShopPageContents::TemplatePathOf(2, "Pages/A_Loader"), "Pages/A_Loader");
  // Page 1's row names "Pages/A", yet type 4 makes the host load the fixed grid.
  host->Show(4, 1);
  EXPECT_EQ(Loads("GUI/Templates/Purchaser/UICashShopPageGridPack.template"), 1);
  EXPECT_TRUE(Page());
}

TEST_F(UICashShopPageContentsTest, ANullTemplateLeavesNoPageAndAMissingCategoryKeepsWhatIsShown) {
  // Page 4's background "NULL" counts as no path, so nothing is loaded.
  host->Show(2, 4);
  EXPECT_FALSE(host->CurContents());
  host->Show(2, 1);
  NotedPage* shown = Page();
  ASSERT_TRUE(shown);
  // There is no row 99: Show returns before it touches the loaded page, so the page is neither
  // replaced nor shown again.
  host->Show(2, 99);
  EXPECT_EQ(Page(), shown);
  EXPECT_EQ(shown->shows, std::vector<int>{1});
}

TEST_F(UICashShopPageContentsTest, ThePoolLendsTwentyFirstThenGrowsByTenAndTakesCellsBack) {
  host->Show(2, 1);
  std::vector<UICashShopPageItem*> lent;
  // Each pop takes the first idle cell in list order, so lent[i] is the cell at place i.
  for (int i = 0; i < 20; ++i) lent.push_back(host->PoolItemPop(kCell, slot));
  EXPECT_EQ(host->PooledCount(kCell), 20);
  // All 20 cells are out, so the pool is raised to 20 + 10 = 30 and the 21st cell is lent.
  UICashShopPageItem* extra = host->PoolItemPop(kCell, slot);
  ASSERT_TRUE(extra);
  EXPECT_EQ(host->PooledCount(kCell), 30);
  EXPECT_EQ(extra->transform()->parent(), slot);
  EXPECT_TRUE(extra->sceneObject()->activeSelf());
  // Places 0 to 2 and 4 to 20 are lent, 3 and 21 to 29 are idle. The search starts at the front,
  // so the returned cell is the next one out.
  host->PoolItemPush(kCell, lent[3]->sceneObject());
  EXPECT_EQ(host->PoolItemPop(kCell, slot), lent[3]);
  host->PoolAllPushActivatedItem();
  for (UICashShopPageItem* cell : lent) EXPECT_EQ(cell->transform()->parent(), host->poolRoot.Get());
  // Returning cells does not shrink the pool.
  EXPECT_EQ(host->PooledCount(kCell), 30);
}

TEST_F(UICashShopPageContentsTest, ALoaderCellKeepsItsSlotForTheSameTemplateAndBorrowsAnotherOnAChange) {
  host->Show(2, 1);
  engine::SceneObject* cell = engine::SceneObject::CreateWith<engine::RectTransform>("Loader", slot);
  auto* loader = cell->AddComponent<UICashShopPageItemLoader>();
  MirelCashShopManager::CashShopItem product;
  product.uid = 91;
  // Product 91's cell template is kCell, so the loader borrows a cell from the host's pool and
  // puts it under itself.
  loader->SetData<UICashShopPageItem>(0, product, nullptr);
  UICashShopPageItem* first = loader->GetCashShopPageItem();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Uid(), 91);
  EXPECT_EQ(first->transform()->parent(), cell->transform());
  // 93 has the same itemPath as 91, so the borrowed cell is bound again, not exchanged.
  product.uid = 93;
  loader->SetData<UICashShopPageItem>(1, product, nullptr);
  EXPECT_EQ(loader->GetCashShopPageItem(), first);
  EXPECT_EQ(first->Uid(), 93);
  // A step finds the cell and its slot by what they show now.
  struct Step {
    const char* tag;
    // Each row sets one of the two and leaves the other 0. `order` counts from 1: the cell was
    // last bound at index 1, so 2 finds it and 1, its place under index 0, does not.
    int order, keyInt;
    engine::SceneObject* found;
  } steps[] = {{UICashShopPageItemLoader::kTutorialTag, 2, 0, cell},
               {UICashShopPageItemLoader::kTutorialTag, 0, 93, cell},
               {UICashShopPageItemLoader::kTutorialTag, 1, 0, nullptr},
               {UICashShopPageItemLoader::kTutorialTag, 0, 91, nullptr},
               {UICashShopPageItem::kTutorialTag, 0, 93, first->purchaseButton->sceneObject()},
               {UICashShopPageItem::kTutorialTag, 0, 91, nullptr}};
  for (const Step& c : steps) {
    EXPECT_EQ(tutorials.FindTarget(c.tag, c.order, c.keyInt), c.found) << c.tag << " " << c.order << " " << c.keyInt;
  }
  product.uid = 92;  // another template, which does not load: the slot goes back and none is held
  loader->SetData<UICashShopPageItem>(2, product, nullptr);
  EXPECT_FALSE(loader->GetCashShopPageItem());
  EXPECT_EQ(first->transform()->parent(), host->poolRoot.Get());
}

TEST_F(UICashShopPageContentsTest, TheMonthlyPageShowsEveryProductOfTheListInItsOrder) {
  // The cells of this page's products are monthly slots.
  engine::TemplateRegistry::Register("cell", [](engine::SceneObject& root, const engine::TemplateParams&) {
    // The name "cell" is taken over before the first cell is copied, so kCell now builds monthly
    // slots.
    root.ReplaceTransform<engine::RectTransform>();
    UICashShopPageMonthlyItem::BuildTemplate(root);
  });
  MirelCashShopManager manager;
  KVNF::sc_common_shop_product_list_res res;
  for (int uid : {91, 93, 94}) res.add_products()->set_uid(uid);
  manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, res);
  ASSERT_EQ(manager.CashShopItemInfoCount(), 2);  // 93 and 94 share a group
  // Show makes the host the live instance, which the loader cells borrow from; the tested page is
  // built by hand beside the page it loads.
  host->Show(2, 1);
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Monthly", host->transform());
  UICashShopPageLoaderMonthlyPack* page = UICashShopPageLoaderMonthlyPack::BuildTemplate(*root);
  page->Show(1);
  frames.Step(3);
  ASSERT_TRUE(page->List());
  // Three cells from two groups: this page lists products, not groups.
  ASSERT_EQ(page->List()->GetItemTotalCount(), 3);
  std::vector<int> uids;
  for (int i = 0; i < 3; ++i) {
    UICashShopPageItemLoader* cell = page->List()->Get(i);
    // 0 stands for a cell that is missing or holds no slot, so the comparison below fails with a
    // readable list instead of a null access.
    uids.push_back(cell && cell->GetCashShopPageItem() ? cell->GetCashShopPageItem()->Uid() : 0);
    EXPECT_TRUE(cell && dynamic_cast<UICashShopPageMonthlyItem*>(cell->GetCashShopPageItem())) << i;
  }
  EXPECT_EQ(uids, (std::vector<int>{91, 93, 94}));
  // The cell answers a tutorial as its product slot does.
  UICashShopPageItemLoader* second = page->List()->Get(1);
  // With kTutorialKeyInt the cell gives its product's uid; with 0, its index in the list.
  EXPECT_EQ(second->GetTutorialDynamicItemValue(CashShopSlotRules::kTutorialKeyInt, ""), TutorialDynamicValue(93));
  EXPECT_EQ(second->GetTutorialDynamicItemValue(0, ""), TutorialDynamicValue(1));
  EXPECT_EQ(tooltips.Count("SetTooltipPosition"), 1) << "the page's tooltips open at its anchor";
  engine::Object::DestroyImmediate(root);
  manager.Clear();
  MirelNoticeManager::ReleaseDefault();
}

}  // namespace

namespace {

TEST_F(UICashShopPageContentsTest, TheSummonPageShowsOneCellPerGroupBoundToItsFirstProductAndRefreshesOnce) {
  MirelCashShopManager manager;
  KVNF::sc_common_shop_product_list_res res;
  // 93 comes before 94, so it is the first product of their group and the one the cell shows; 94
  // gets no cell of its own.
  for (int uid : {93, 91, 94}) res.add_products()->set_uid(uid);
  manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, res);
  ASSERT_EQ(manager.CashShopItemInfoCount(), 2);
  host->Show(2, 1);
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Summon", host->transform());
  UICashShopPageLoaderSummonPack* page = UICashShopPageLoaderSummonPack::BuildTemplate(*root);
  page->Show(1);
  page->RefreshPageInfo();  // the second refresh replaces the first
  // No frame has run yet, so the refresh is still waiting.
  EXPECT_TRUE(page->IsUpdating());
  frames.Step(3);
  EXPECT_FALSE(page->IsUpdating());
  ASSERT_TRUE(page->List());
  ASSERT_EQ(page->List()->GetItemTotalCount(), 2);
  std::vector<int> uids;
  for (int i = 0; i < 2; ++i) {
    UICashShopPageItemLoader* cell = page->List()->Get(i);
    uids.push_back(cell && cell->GetCashShopPageItem() ? cell->GetCashShopPageItem()->Uid() : 0);
  }
  // Sorting leaves the order of the groups out of the test; only which products are bound counts.
  std::sort(uids.begin(), uids.end());
  EXPECT_EQ(uids, (std::vector<int>{91, 93}));
  page->Hide();
  EXPECT_EQ(page->List()->GetItemTotalCount(), 0);
  engine::Object::DestroyImmediate(root);
  manager.Clear();
  MirelNoticeManager::ReleaseDefault();
}

TEST_F(UICashShopPageContentsTest, TheLoaderGridAndCostumePagesShowOneCellPerGroup) {
  MirelCashShopManager manager;
  KVNF::sc_common_shop_product_list_res res;
  for (int uid : {93, 91, 94}) res.add_products()->set_uid(uid);
  manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, res);
  host->Show(2, 1);
  using Build = UICashShopPageLoaderGridPack* (*)(engine::SceneObject&);
  // Both builders go through the same checks, one after the other on the same host, so each page
  // is hidden and destroyed before the next is built.
  for (const auto& [name, build] :
       {std::pair<const char*, Build>{"grid", &UICashShopPageLoaderGridPack::BuildTemplate},
        std::pair<const char*, Build>{"costume", [](engine::SceneObject& r) -> UICashShopPageLoaderGridPack* {
                                        return UICashShopPageLoaderCostumePack::BuildTemplate(r);
                                      }}}) {
    SCOPED_TRACE(name);
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>(name, host->transform());
    UICashShopPageLoaderGridPack* page = build(*root);
    page->Show(1);
    frames.Step(3);
    ASSERT_TRUE(page->List());
    EXPECT_EQ(page->List()->GetItemTotalCount(), 2);
    ASSERT_TRUE(page->List()->Get(0) && page->List()->Get(0)->GetCashShopPageItem());
    page->Hide();
    engine::Object::DestroyImmediate(root);
  }
  manager.Clear();
  MirelNoticeManager::ReleaseDefault();
}

}  // namespace
