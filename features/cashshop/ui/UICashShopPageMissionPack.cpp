/*
 * Runs the mission pack page from product list to claim. A product list change or Show fills the
 * page records through SetPageData, SetProductTab turns them into tabs, and choosing a tab redraws
 * the pack parts and the board and asks the server for the product's quests. The answer is joined
 * with the product's condition rewards into sorted rows, which the quest list binds by index.
 * Tabs, records and keys share one index, and the two list views read member vectors that are
 * refilled in place. Claims go out through SendReceive, and a successful answer refreshes the
 * whole panel.
 */
#include "features/cashshop/ui/UICashShopPageMissionPack.h"

#include <algorithm>
#include <utility>

#include "data/rows/GameCashCategoryData.h"
#include "data/rows/GameCashShopData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameMissionInfo.h"
#include "data/rows/GameQuestData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/cashshop/ui/UICashShopPageConditionBoard.h"
#include "features/cashshop/ui/UICashShopPageItem.h"
#include "features/cashshop/ui/UICashShopPageMissionItem.h"
#include "features/cashshop/ui/UICashShopPageMissionItemReward.h"
#include "features/cashshop/ui/UICashShopPanel.h"
#include "features/cashshop/ui/UICashShopPurchasePopup.h"
#include "net/connector/records/quest.pb.h"
#include "services/HudFace.h"
#include "services/QuestsFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/widgets/tabs/UIScrollViewTab.h"
#include "util/EngineEventExtensions.h"
#include "util/SingleInstance.h"
#include "util/UISoundType.h"

namespace {

using M = MirelCashShopManager;
constexpr const char* kUICashShopPageMissionPackTag = "cashshop";
// Held as an int because OnClickReceiveAll compares it with a product's ItemType.
constexpr int kGrowthPackage = static_cast<int>(M::CashItemType::GROWTH_PACKAGER);
constexpr float kRewardMessageSeconds = 3.0f;
constexpr int kRewardMessageLayer = 100;
const engine::Vector2 kBoardPosition{-370, 20};

void ShowBoardDefault() {
  if (UICashShopPageConditionBoard* board = UICashShopPageConditionBoard::Get()) board->SetData(-1);
}

// Used for the template and for the list's clones alike, so both get the same anchors. Anchor and
// pivot at the top centre make a row's position count from the top edge of the content.
UICashShopPageMissionItem* MakeRow(engine::Transform* parent) {
  UICashShopPageMissionItem* row = UICashShopPageMissionItem::Build(parent);
  if (engine::RectTransform* rect = engine::RectTransform::Of(row->sceneObject())) {
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
  }
  return row;
}

}  // namespace

// ---- the mission row record ----

void UICashShopPageMissionPack::QuestData::Copy(const GameQuestData& questdata, const KVNF::Quest& questInfo,
                                                int productUid, const M::ConditionReward& rewardInfo) {
  // Starts from defaults, so nothing of an earlier mission stays in a record that is filled again.
  Clear();
  uid = productUid;
  rewardID = rewardInfo.id;
  rewardStatus = rewardInfo.status;
  rewardList = rewardInfo.rewardList;
  questStatus = questInfo.status();
  quest_id = questInfo.id();
  quest_type = questdata.quest_type.str();
  // A completed quest takes its count from the quest table and ignores the record's progress.
  // Otherwise the first mission's progress counts, and a record without missions shows 0.
  if (questStatus == kCompletedQuest) {
    curCount = questdata.mission_count;
  } else {
    curCount = questInfo.missions_size() > 0 ? questInfo.missions(0).progress() : 0;
  }
  const GameMissionInfo::Ptr mission = GameMissionInfo::Find(NullableString(quest_id));
  // The mission row's goal wins over the quest row's mission_count, which serves when no mission
  // row is found. Progress 3 with a mission count of 5 shows as 3/5.
  maxCount = mission ? mission->count : questdata.mission_count;
  order = questdata.quest_order;
  title = QuestsFace::Get().GetFormattedQuestParameters(quest_id, StringsFace::Text(questdata.quest_desc.str()));
}

// ---- rules ----

int UICashShopPageMissionPack::SortWeight(int rewardStatus) {
  // Lower weights come first. Statuses 2, 0 and 1 weigh 100,000,000, 10,000,000 and 1,000,000, so
  // they end up as 1, 0, 2. The two claimable statuses share a weight and mix by reward id, while
  // an unknown status weighs 0 and goes to the very top.
  switch (rewardStatus) {
    case Enable:
    case Condition_Enable: return 1'000'000;
    case None: return 10'000'000;
    case Completed: return 100'000'000;
    default: return 0;
  }
}

void UICashShopPageMissionPack::SortQuestRows(std::vector<QuestData>& rows) {
  // The comparison must stay a strict ordering, as the sort requires; rows equal in weight and
  // reward id keep the order they came in.
  std::stable_sort(rows.begin(), rows.end(), [](const QuestData& a, const QuestData& b) {
    const int wa = SortWeight(a.rewardStatus), wb = SortWeight(b.rewardStatus);
    return wa != wb ? wa < wb : a.rewardID < b.rewardID;
  });
}

std::vector<UICashShopPageMissionPack::QuestData> UICashShopPageMissionPack::MakeQuestRows(
    const M::ProductData& product, const std::vector<const KVNF::Quest*>& quests) {
  std::vector<QuestData> rows;
  // Walks the rewards and not the quests, so two rewards tied to one quest make two rows, and a
  // quest that no reward names makes none.
  for (const M::ConditionReward& reward : product.ConditionRewardList) {
    const auto found = std::find_if(quests.begin(), quests.end(),
                                    [&](const KVNF::Quest* q) { return q && q->id() == reward.conditionValue; });
    // A reward whose quest is not in the answer is left out instead of being shown with made-up
    // progress.
    if (found == quests.end()) continue;
    const GameQuestData::Ptr row = GameQuestData::Find(NullableString(reward.conditionValue));
    if (!row) continue;  // a quest the tables do not know makes no row
    QuestData data;
    data.Copy(*row, **found, product.UID, reward);
    rows.push_back(std::move(data));
  }
  SortQuestRows(rows);
  return rows;
}

// Adds the rewards up in the order they are first met. The result holds entries of its own, since
// later merges write into them while the rewards passed in stay const.
std::vector<KVNFCopyClass::InvenItem> UICashShopPageMissionPack::MakeTotalReward(
    const std::vector<M::ConditionReward>& rewards) {
  std::vector<KVNFCopyClass::InvenItem> total;
  for (const M::ConditionReward& reward : rewards) {
    for (const KVNFCopyClass::InvenItem& item : reward.rewardList) {
      if (!item.record().has_item()) continue;
      const std::shared_ptr<const GameItemData> data = item.itemData();
      const auto same = std::find_if(total.begin(), total.end(),
                                     [&](const KVNFCopyClass::InvenItem& e) { return e.IsEqualKey(item); });
      // Merging needs a known item row, a stack size other than 1 and an entry with the same key.
      // An item the table does not know, or one that does not stack, gets an entry of its own each
      // time it occurs.
      if (data && data->stackMax != 1 && same != total.end()) {
        KVNF::InvenItem& entry = same->record();
        // The amount sits in one of two fields. Counts 5 and 3 with no count_diff merge to a count
        // of 8; when the added item has a count_diff of 4 and the entry has 2, the entry's
        // count_diff becomes 6 and its count stays as it was.
        if (item.record().count_diff() < 1) {
          entry.mutable_item()->set_count(entry.item().count() + item.record().item().count());
        } else {
          entry.set_count_diff(entry.count_diff() + item.record().count_diff());
        }
        continue;
      }
      KVNFCopyClass::InvenItem copy;
      copy.CopyEx(item.record());
      total.push_back(std::move(copy));
    }
  }
  return total;
}

// ---- the view ----

UICashShopPageMissionPack* UICashShopPageMissionPack::Get() { return SingleInstance<UICashShopPageMissionPack>::Get(); }

// The component has to be added first, because the build steps store their widgets in its fields.
// The product cell is made here and not in BuildParts, which leaves the board to its caller.
UICashShopPageMissionPack* UICashShopPageMissionPack::BuildTemplate(engine::SceneObject& root) {
  auto* page = root.AddComponent<UICashShopPageMissionPack>();
  page->productCell = UICashShopPageItem::Build(root.transform());
  if (engine::RectTransform* rect = engine::RectTransform::Of(page->productCell->sceneObject())) {
    rect->SetAnchoredPosition(kBoardPosition);
  }
  BuildParts(root, page);
  BuildPackParts(root, page);
  return page;
}

void UICashShopPageMissionPack::BuildParts(engine::SceneObject& root, UICashShopPageMissionPack* page) {
  engine::Transform* t = root.transform();
  page->productTab = UIScrollViewTab::Build(t, {960, 44}, {0, 245});
  page->descLabel = UiParts::RichLabel(t, "Desc", {250, 60}, {-370, -205}, 14);
  page->questScrollArea = UiParts::ListArea(t, "Missions", {700, 400}, {130, -10}, UiParts::Flow::Down);
  page->questTemplate = MakeRow(page->questScrollArea->content()->transform());
  // The template sits inside the list's content, so it is switched off to keep it from showing as
  // an extra row.
  page->questTemplate->sceneObject()->SetActive(false);
  page->tooltipAnchor = UiParts::Rect(t, "TooltipAnchor", {10, 10}, {0, 0})->transform();
}

// The mission pack page's own parts: the loader page's pack slot carries
// its discount tag and its total itself, and that page has no receive-all.
void UICashShopPageMissionPack::BuildPackParts(engine::SceneObject& root, UICashShopPageMissionPack* page) {
  engine::Transform* t = root.transform();
  page->discountGroup = UiParts::Panel(t, "Discount", {90, 30}, {-290, 195}, UITheme::SlatePanel(0.5f))->sceneObject();
  page->discountLabel = UiParts::RichLabel(page->discountGroup->transform(), "Label", {90, 30}, {0, 0}, 14);
  page->totalRewardGroup = UiParts::Rect(t, "TotalReward", {420, 60}, {40, -235});
  page->totalRewardTitle = UiParts::RichLabel(page->totalRewardGroup->transform(), "Title", {120, 40}, {-150, 0}, 14);
  page->totalRewardScrollArea =
      UiParts::ListArea(page->totalRewardGroup->transform(), "List", {290, 60}, {60, 0}, UiParts::Flow::Right);
  page->rewardTemplate = UICashShopPageMissionItemReward::Build(page->totalRewardScrollArea->content()->transform());
  page->rewardTemplate->sceneObject()->SetActive(false);
  engine::RichTextLabel* label = nullptr;
  page->receiveAllButton =
      UiParts::CaptionButton(t, "ReceiveAllButton", {180, 50}, {380, -235},
                             UITheme::SlatePanel(UITheme::kButtonShade), "Text", UITheme::kFontSmall, &label);
  page->receiveAllLabel = label;
}

// Null before the page has records, while no tab is chosen (-1) and when the index is past the
// end. The pointer leads into the page's own list, so look it up again after SetPageData, which
// may clear or extend that list.
const M::ProductData* UICashShopPageMissionPack::CurProductData() const {
  if (!_curPageInfo || _curTabIndex < 0 || _curTabIndex >= static_cast<int>(_curPageInfo->ProductDataList.size())) {
    return nullptr;
  }
  return &_curPageInfo->ProductDataList[static_cast<std::size_t>(_curTabIndex)];
}

void UICashShopPageMissionPack::Start() {
  InitControl();
  // The lists are made at the end of the frame, while texts and listeners are set at once. Data
  // that arrives in between is kept in the members and drawn by InitControlExtra.
  StartRoutine([this]() -> engine::Routine {
    co_await engine::EndOfFrame();
    InitControlExtra();
  });
}

void UICashShopPageMissionPack::InitControl() {
  // Show and Start both come here, in either order. Without the flag the receive-all button would
  // get a second listener and send its request twice.
  if (_isInit) return;
  _isInit = true;
  RegisterLivePage();
  if (questTemplate) questTemplate->sceneObject()->SetActive(false);
  // The product and its total show once a product is selected.
  if (UICashShopPageItem* cell = productCell.Get()) cell->sceneObject()->SetActive(false);
  UiParts::Show(totalRewardGroup.Get(), false);
  InitPackParts();
  Listen(true);
}

void UICashShopPageMissionPack::RegisterLivePage() {
  // A page that is already registered keeps the slot; a second one does not displace it.
  if (!SingleInstance<UICashShopPageMissionPack>::Has()) SingleInstance<UICashShopPageMissionPack>::Set(this);
}

void UICashShopPageMissionPack::ReleaseLivePage() { SingleInstance<UICashShopPageMissionPack>::Release(this); }

void UICashShopPageMissionPack::InitPackParts() {
  if (rewardTemplate) rewardTemplate->sceneObject()->SetActive(false);
  UiParts::SetText(discountLabel.Get(), StringsFace::Text("comn_special"));
  UiParts::SetText(totalRewardTitle.Get(), StringsFace::Text("comn_total_reward"));
  UiParts::SetText(receiveAllLabel.Get(), StringsFace::Text("attendance_button_receive"));
  UiParts::Show(discountGroup.Get(), false);
  if (receiveAllButton) {
    // The listener holds a Ref and tests it, so a press after the page is gone does nothing.
    const engine::Ref<UICashShopPageMissionPack> self(this);
    EngineEventExtensions::AddListener(receiveAllButton->onClick, [self] { if (self) self->OnClickReceiveAll(); },
                                       UISoundType::ButtonClick);
  }
}

void UICashShopPageMissionPack::ShowPackParts(const M::ProductData& product) {
  const std::shared_ptr<GameCashShopData> row = GameCashShopData::Find(product.UID);
  // A product without a shop row shows no discount tag.
  UiParts::Show(discountGroup.Get(), row && row->tag_DC_whether != 0);
  // Assigned into the member, whose address the total reward list holds. The redraw below must
  // follow, as it passes the new count on to that list.
  _curTotalRewardList = MakeTotalReward(product.ConditionRewardList);
  UiParts::Show(totalRewardGroup.Get(), true);
  RedrawTotalReward();
}

void UICashShopPageMissionPack::InitControlExtra() {
  // Each list is made once and only when its widgets exist, so a page without the total reward
  // area simply goes without that list.
  if (!_questScrollView && questScrollArea && questTemplate) {
    _questScrollView = RecyclingRows::Vertical<UICashShopPageMissionItem>(
        questScrollArea.Get(), questTemplate->sceneObject(),
        [this](int index, UICashShopPageMissionItem* cell) { UpdateQuestItem(index, cell); },
        RecyclingRows::ScrollOptions{
            .spacing = 6.0f, .clone = [](engine::Transform* parent) { return MakeRow(parent)->sceneObject(); }});
  }
  if (!_totalRewardScrollView && totalRewardScrollArea) {
    _totalRewardScrollView = UICashShopPageMissionItemReward::MakeList(
        totalRewardScrollArea.Get(), rewardTemplate.Get(), &_curTotalRewardList, InvenItemIconPreset::CashShop);
  }
  // Catches up on rows and totals that were set before the lists existed, when their redraws did
  // nothing.
  RedrawQuestRows();
  RedrawTotalReward();
  if (tooltipAnchor) TooltipsFace::Get().SetTooltipPosition(tooltipAnchor->position());
}

void UICashShopPageMissionPack::Listen(bool on) {
  M* manager = M::Get();
  // Repeated calls with the same value change nothing. A second registration would overwrite the
  // token, and the first listener could then no longer be removed.
  if (!manager || on == listening_) return;
  listening_ = on;
  if (!on) {
    manager->EventChangeProductList().Remove(listToken_);
    return;
  }
  const engine::Ref<UICashShopPageMissionPack> self(this);
  listToken_ = manager->EventChangeProductList().Add([self] { if (self) self->OnChangeProductList(); });
}

void UICashShopPageMissionPack::OnEnable() {
  // On the first enable the set-up may not have run yet; InitControl then starts listening itself.
  // Later enables restore what OnDisable removed.
  if (_isInit) Listen(true);
  if (_noticeSubscribed) return;
  // A separate flag from the product listener's, as notices are taken up even before the set-up
  // has run.
  _noticeSubscribed = true;
  const engine::Ref<UICashShopPageMissionPack> self(this);
  _noticeToken = MirelNoticeManager::SubscribeNoticeInfo(
      [self](Data::Notice::TargetNoticeInfo*) {
        if (self) self->NoticeUpdate();
      },
      true);
}

void UICashShopPageMissionPack::OnDisable() {
  Listen(false);
  StopNotices();
}

void UICashShopPageMissionPack::StopNotices() {
  if (!_noticeSubscribed) return;
  _noticeSubscribed = false;
  MirelNoticeManager::UnsubscribeNoticeInfo(_noticeToken);
}

// Repeats the steps of OnDisable, which do nothing the second time because their flags are already
// down, and then gives up the live slot.
void UICashShopPageMissionPack::OnDestroy() {
  Listen(false);
  StopNotices();
  ReleaseLivePage();
}

void UICashShopPageMissionPack::Show(int targetPage) {
  _curPage = targetPage;
  // Clearing the mark lets RefreshQuestList ask for this page's missions at once, even if an
  // answer for the page shown before is still awaited.
  _questRequestUid = 0;
  if (!GameCashCategoryData::Find(targetPage)) {
    engine::Log::Error(kUICashShopPageMissionPackTag, "Not found GameCashCategoryData : page - {}", targetPage);
    return;
  }
  InitControl();
  // While the service has no products yet this stops here, and the tabs are made when the product
  // list event arrives.
  if (SetPageData(targetPage)) SetProductTab();
}

void UICashShopPageMissionPack::Hide() {}

void UICashShopPageMissionPack::RefreshPageInfo() {
  UICashShopPanel* panel = UICashShopPanel::GetDefault();
  if (!panel) return;
  panel->RefreshNoticeGroupTab();
  panel->RefreshPage();
}

void UICashShopPageMissionPack::OnChangeProductList() {
  if (SetPageData(_curPage)) {
    SetProductTab();
    // Set nowhere else. Claims and purchases are ignored until a product list event has been taken
    // in, even if Show already filled the tabs from the list at hand.
    _isInitData = true;
  } else {
    ShowBoardDefault();
  }
  NoticeUpdate();
}

// False means there is nothing to show: no manager, no products or no category row. Records from
// an earlier call are left as they are in that case.
bool UICashShopPageMissionPack::SetPageData(int page) {
  const M* manager = M::Get();
  if (!manager || manager->CashShopItemCount() == 0) {
    ShowBoardDefault();
    return false;
  }
  const std::shared_ptr<GameCashCategoryData> row = GameCashCategoryData::Find(page);
  if (!row) {
    engine::Log::Error(kUICashShopPageMissionPackTag, "Not found GameCashCategoryData : page - {}", page);
    return false;
  }
  if (!_curPageInfo) _curPageInfo.emplace();
  // The records belong to the page they were made for: a page view that the
  // shop reuses for another page starts that page's records afresh, so no
  // tab of the other page's products shows here.
  if (_curPageInfo->Page != page) _curPageInfo->ProductDataList.clear();
  _curPageInfo->SetData(page, StringsFace::Text(row->pageName_imgString.str()),
                        StringsFace::Text(row->pageNotice.str()));
  // Found by uid and updated, else added; a product that left the list keeps
  // its record and its tab, so its missions stay in reach. The service's
  // list may still be the last page's when this page shows: only this
  // page's products count.
  for (const M::CashShopItem& item : manager->GetCashShopItemList()) {
    if (item.page == page) _curPageInfo->FindOrAdd(item.uid).Copy(item);
  }
  return true;
}

// Needs the page records, so it is called only after SetPageData returned true.
void UICashShopPageMissionPack::SetProductTab() {
  _tabKeys.clear();
  for (const M::ProductData& product : _curPageInfo->ProductDataList) {
    const std::shared_ptr<GameCashShopData> row = GameCashShopData::Find(product.UID);
    // A product without a shop row still gets an empty key. Skipping it would shift the later tabs
    // against their products.
    _tabKeys.push_back(row ? row->itemName.str() : std::string());
  }
  if (UIScrollViewTab* strip = productTab.Get()) {
    const engine::Ref<UICashShopPageMissionPack> self(this);
    strip->InitTab(
        &_tabKeys, [self](int index) { if (self) self->OnValueChangedCategoryTab(index); }, 0, true, nullptr,
        nullptr);
  }
  // Keeps the chosen tab across a refresh. The initial -1 becomes 0, and so does index 2 when two
  // tabs are left.
  if (_curTabIndex < 0 || _curTabIndex >= static_cast<int>(_tabKeys.size())) _curTabIndex = 0;
  // Called directly so that the page is redrawn even when the index did not change. With no
  // products the index 0 is out of range and the call returns at once.
  OnValueChangedCategoryTab(_curTabIndex);
  NoticeUpdate();
}

void UICashShopPageMissionPack::OnValueChangedCategoryTab(int index) {
  if (!_curPageInfo || index < 0 || index >= static_cast<int>(_curPageInfo->ProductDataList.size())) return;
  // Set before the calls below, which find their product through this index.
  _curTabIndex = index;
  if (UIScrollViewTab* strip = productTab.Get()) strip->SetActiveTab(index, true);
  ShowPackParts(*CurProductData());
  RefreshPackageBoard();
}

void UICashShopPageMissionPack::RefreshPackageBoard() {
  const M::ProductData* product = CurProductData();
  if (!product) return;
  const std::shared_ptr<GameCashShopData> row = GameCashShopData::Find(product->UID);
  UiParts::SetText(descLabel.Get(), row ? StringsFace::Text(row->itemDesc.str()) : std::string());
  M::CashShopItem item;
  const M* manager = M::Get();
  // The record may outlast the service's listing. In that case the board is hidden, yet the
  // description and the missions are still refreshed.
  const bool listed = manager && manager->GetCashShopItemByUid(product->UID, item);
  BindPackageBoard(listed ? &item : nullptr);
  RefreshQuestList();
}

void UICashShopPageMissionPack::BindPackageBoard(const M::CashShopItem* item) {
  UICashShopPageItem* cell = productCell.Get();
  if (!cell) return;
  UiParts::Show(cell->sceneObject(), item != nullptr);
  if (item) cell->SetData(_curTabIndex, *item, BuyAction(), nullptr);
}

std::function<void(int)> UICashShopPageMissionPack::BuyAction() {
  const engine::Ref<UICashShopPageMissionPack> self(this);
  return [self](int uid) {
    if (self) self->OnClickBuyMissionPackage(uid);
  };
}

void UICashShopPageMissionPack::RefreshQuestList() {
  const M::ProductData* product = CurProductData();
  if (!product) return;
  std::vector<std::string> questIds;
  for (const M::ConditionReward& reward : product->ConditionRewardList) questIds.push_back(reward.conditionValue);
  if (questIds.empty()) {
    // Nothing to ask: a product without missions lists none.
    _curQuestData.clear();
    RedrawQuestRows();
    return;
  }
  // The quest manager keeps one callback per context: while an answer is
  // awaited no second request goes out; the answer asks again when the
  // product changed meanwhile.
  if (_questRequestUid != 0) return;
  const engine::Ref<UICashShopPageMissionPack> self(this);
  const int uid = product->UID;
  // Marked before sending. Set afterwards, it would overwrite the reset done by an answer that
  // came during the call and block later requests.
  _questRequestUid = uid;
  QuestsFace::Get().SendQuestTabListReq(kQuestListContext, questIds,
                                        [self, uid](const KVNF::sc_quest_tab_list_res& res) {
                                          if (self) self->OnQuestListRes(uid, res);
                                        });
}

void UICashShopPageMissionPack::OnQuestListRes(int uid, const KVNF::sc_quest_tab_list_res& res) {
  // Must come before the refresh below, which would otherwise see a request still awaited and
  // return. For example, product 10 is asked for, the tab moves to 20 and its request is held
  // back; the answer for 10 clears the mark, finds 20 shown and asks for 20.
  _questRequestUid = 0;
  const M::ProductData* product = CurProductData();
  if (!product) return;
  // The answer of another product's missions (the tab changed meanwhile)
  // is not this product's: the shown product's are asked for.
  if (product->UID != uid) {
    RefreshQuestList();
    return;
  }
  std::vector<const KVNF::Quest*> quests;
  // Reads the first group of the answer. The pointers lead into the answer and are used up by
  // MakeQuestRows within this call, so they must not be stored.
  if (res.quests_size() > 0) {
    for (const KVNF::Quest& quest : res.quests(0).quest()) quests.push_back(&quest);
  }
  _curQuestData = MakeQuestRows(*product, quests);
  RedrawQuestRows();
}

void UICashShopPageMissionPack::RedrawQuestRows() {
  // Without a view the rows wait in the member until InitControlExtra draws them.
  if (_questScrollView) _questScrollView->MakeList(static_cast<int>(_curQuestData.size()));
}

void UICashShopPageMissionPack::RedrawTotalReward() {
  if (_totalRewardScrollView) _totalRewardScrollView->MakeList(static_cast<int>(_curTotalRewardList.size()));
}

void UICashShopPageMissionPack::UpdateQuestItem(int index, UICashShopPageMissionItem* cell) {
  if (!cell || index < 0 || index >= static_cast<int>(_curQuestData.size())) return;
  const engine::Ref<UICashShopPageMissionPack> self(this);
  // The claim comes back with the product uid and the reward id instead of the row index, so
  // sorting the rows again cannot redirect it to another mission.
  cell->SetData(_curQuestData[static_cast<std::size_t>(index)],
                [self](int uid, int rewardID) { if (self) self->OnClickRewardItem(uid, rewardID); });
}

void UICashShopPageMissionPack::OnClickRewardItem(int uid, int rewardID) {
  if (!_isInitData) return;
  // One product paired with one condition, in contrast to receive-all, which names products alone.
  _rewardUIDList = {uid};
  _rewardConditionIDList = {rewardID};
  SendReceive(false, _rewardUIDList, &_rewardConditionIDList);
}

void UICashShopPageMissionPack::OnClickReceiveAll() {
  if (!_isInitData || !_curPageInfo) return;
  _rewardUIDList.clear();
  _rewardConditionIDList.clear();
  // Covers the products of every tab, not just the chosen one, and takes those that are growth
  // packages or paid items.
  for (const M::ProductData& product : _curPageInfo->ProductDataList) {
    if (product.ItemType == kGrowthPackage || product.IsPaidItem()) _rewardUIDList.push_back(product.UID);
  }
  SendReceive(true, _rewardUIDList, nullptr);
}

void UICashShopPageMissionPack::SendReceive(bool all, std::vector<int> uids, const std::vector<int>* rewardIds) {
  M* manager = M::Get();
  if (!manager) return;
  const engine::Ref<UICashShopPageMissionPack> self(this);
  manager->SendReceiveConditionReward(all, uids, rewardIds,
                                      [self](const KVNF::sc_common_shop_receive_extra_reward_res& res) {
                                        if (self) self->OnReceiveReward(res);
                                      });
}

void UICashShopPageMissionPack::OnReceiveReward(const KVNF::sc_common_shop_receive_extra_reward_res& res) {
  // A failed claim shows no message and leaves the page as it is.
  if (res.result() != 0) return;
  // Only an answer with context 0 brings up the reward message; the refresh follows for other
  // contexts as well.
  if (res.context() == 0) {
    HudFace::Get().OpenTopMessage(StringsFace::Text("comn_get_reward"), kRewardMessageSeconds, kRewardMessageLayer);
  }
  RefreshPageInfo();
}

void UICashShopPageMissionPack::OnClickBuyMissionPackage(int uid) {
  if (!_isInitData) return;
  UICashShopPurchasePopup* popup = UICashShopPurchasePopup::OpenAndGet();
  if (!popup) return;
  popup->SetData({uid});
  // The close callback holds the anchor and not the page. It puts the tooltip position back when
  // the popup closes and does nothing if the anchor is gone by then.
  engine::Ref<engine::Transform> anchor = tooltipAnchor;
  popup->SetOnClose([anchor] {
    if (anchor) TooltipsFace::Get().SetTooltipPosition(anchor->position());
  });
}

void UICashShopPageMissionPack::NoticeUpdate() {
  UIScrollViewTab* strip = productTab.Get();
  if (!strip || !_curPageInfo) return;
  // Relies on the tabs having been made in the order of the records, as SetProductTab does, so
  // record i lights tab i.
  for (std::size_t i = 0; i < _curPageInfo->ProductDataList.size(); ++i) {
    strip->SetActiveNotice(static_cast<int>(i), _curPageInfo->ProductDataList[i].IsNoticeActive());
  }
}
