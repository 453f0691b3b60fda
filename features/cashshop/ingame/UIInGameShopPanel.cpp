/*
 * Shows one shop as tabs with a list of goods. OnShow reads the opening arguments and builds the
 * tabs; selecting a tab requests its goods, and the answer is joined with the data tables, sorted
 * and, once missing reward details have arrived, bound to recycled rows. Countdowns for the season
 * and for limited goods trigger new requests, which a short lock spaces out. Server details and
 * table rows live in two lists matched by uid, and the selection is kept as a uid because rows are
 * reused. Hiding may be delayed and ends by releasing the shop's state and the panel.
 */
#include "features/cashshop/ingame/UIInGameShopPanel.h"

#include <algorithm>
#include <set>
#include <utility>

#include "data/rows/GameFixRewardItem.h"
#include "data/rows/GameShopCompositionData.h"
#include "data/rows/GameShopItemData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTween.h"
#include "features/cashshop/ingame/InGameShopState.h"
#include "features/cashshop/ingame/UIInGameShopNumpad.h"
#include "features/cashshop/ingame/UIShopProductListItem.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIThrobber.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "util/CompositeFormat.h"
#include "util/ExtensionSceneObject.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"

namespace {
constexpr const char* kUIInGameShopPanelTag = "ingameshop";
constexpr int kShopType = 4;
// The one shop whose goods are requested together with their item info.
constexpr const char* kMaterialShop = "shop_material_01";
constexpr float kRowSpacing = 4.0f;
constexpr float kIndicatorSeconds = 30.0f;
using Define::Inventory::kCharInven;

// The equipped item the good's item compares with in the twin tooltip.
std::shared_ptr<KVNFCopyClass::InvenItem> ComparedEquipped(const KVNFCopyClass::InvenItem& item) {
  // Works on copies of the bag's records, since the search for worn items takes a list of its own.
  // No bag or nothing comparable leaves the tooltip without a comparison.
  const auto* records = ItemsFace::Get().GetInvenItemList(kCharInven);
  if (!records) return nullptr;
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> bag;
  for (const auto& record : *records) {
    if (!record) continue;
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(*record);
    bag.push_back(std::move(copy));
  }
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> worn;
  KVNFCopyClass::InvenItem::FindAllEquipItem(bag, worn);
  return KVNFCopyClass::InvenItem::FindCompared(worn, item, 0);
}
const engine::Color kSelectedCaption(92 / 255.0f, 97 / 255.0f, 103 / 255.0f, 1);
const engine::Color kCaption(1, 1, 1, 1);

// An opening argument as an integer, whichever integer type it came in.
std::int64_t IntegerArg(const std::vector<std::any>& args, std::size_t i) {
  // A missing argument, a type not listed here and a text that is no number all give 0. The text
  // "12" gives 12; stoll throws on unreadable or too large numbers, hence the catch.
  if (i >= args.size()) return 0;
  if (const auto* v = std::any_cast<int>(&args[i])) return *v;
  if (const auto* v = std::any_cast<std::int64_t>(&args[i])) return *v;
  if (const auto* v = std::any_cast<std::string>(&args[i])) {
    try {
      return std::stoll(*v);
    } catch (...) {
      return 0;
    }
  }
  return 0;
}

// Makes the hidden template row and also the list's further rows, so they share one structure.
UIShopProductListItem* MakeRow(engine::Transform* parent) {
  engine::SceneObject* object = UiParts::Rect(parent, "UIShopProductListItem");
  UIShopProductListItem::BuildTemplate(*object);
  return object->GetComponent<UIShopProductListItem>();
}

// The name depends on the seconds alone, so goods with the same time left share one timer: 90
// gives INGAME_SHOP_ITEM_TIMER_90.
std::string ItemTimerHash(std::int64_t seconds) {
  return CompositeFormat::Format("INGAME_SHOP_ITEM_TIMER_{0}", {seconds});
}

}  // namespace

void UIInGameShopPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  auto* panel = root.AddComponent<UIInGameShopPanel>();
  engine::Image* window =
      UiParts::Panel(root.transform(), "ViewWindow", {820, 640}, {200, -30}, UITheme::SlatePanel(0.1f));
  panel->viewWindow = window->sceneObject();
  // The window is 820 wide, so centred at 1060 its left edge is at 650, just past the screen's
  // right edge at 640. The slide ends at 200, where the template also places the window.
  panel->slideStartAnchor = UiParts::Rect(root.transform(), "SlideStart", {10, 10}, {1060, -30});
  panel->slideTargetAnchor = UiParts::Rect(root.transform(), "SlideTarget", {10, 10}, {200, -30});
  engine::Transform* w = window->transform();
  // The title takes the left of the top line, the season's time its right.
  panel->titleLabel = UiParts::RichLabel(w, "Title", {440, 40}, {-170, 295}, 26);
  engine::SceneObject* season = UiParts::Rect(w, "SeasonPanel", {300, 50}, {250, 295});
  panel->seasonPanel = season;
  panel->seasonTimeLabel = UiParts::RichLabel(season->transform(), "Time", {300, 50}, {0, 0}, 16);
  engine::SceneObject* tabs = UiParts::Rect(w, "TabPanel", {780, 50}, {0, 245});
  panel->tabGrid = tabs->AddComponent<engine::GridLayoutGroup>();
  // A starting size; BuildShopCategoryTab divides the panel's width among the tabs that are shown.
  panel->tabGrid->SetCellSize({126, 46});
  panel->tabGrid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
  panel->tabGrid->SetConstraintCount(1);
  panel->tabToggleGroup = tabs->AddComponent<engine::ToggleGroup>();
  for (int i = 0; i < kTabSlots; ++i) {
    const std::string name = "Tab" + std::to_string(i);
    engine::SceneObject* slot =
        UiParts::Panel(tabs->transform(), name.c_str(), {126, 46}, {0, 0}, UITheme::SlatePanel(0.25f))->sceneObject();
    TabSlot& tab = panel->categoryTabs[static_cast<std::size_t>(i)];
    tab.object = slot;
    tab.toggle = slot->AddComponent<engine::Toggle>();
    tab.toggle->SetGroup(panel->tabToggleGroup.Get());
    tab.uncheckImage =
        UiParts::Panel(slot->transform(), "Uncheck", {126, 46}, {0, 0}, UITheme::SlatePanel(0.25f))->sceneObject();
    tab.checkImage =
        UiParts::Panel(slot->transform(), "Check", {126, 46}, {0, 0}, UITheme::SlatePanel(0.6f))->sceneObject();
    tab.caption = UiParts::RichLabel(slot->transform(), "Caption", {120, 40}, {0, 0}, 18);
    tab.outline = tab.caption->sceneObject()->AddComponent<engine::Outline>();
    // The images and the caption follow the cell's width.
    for (engine::SceneObject* part : {tab.uncheckImage.Get(), tab.checkImage.Get(), tab.caption->sceneObject()}) {
      Core::ExtensionSceneObject::SetLocalRectFrameStretchDefault(part);
    }
  }
  panel->listArea = UiParts::ListArea(w, "ProductList", {780, 520}, {0, -40}, UiParts::Flow::Down);
  panel->listToggleGroup = panel->listArea->content()->sceneObject()->AddComponent<engine::ToggleGroup>();
  // The list takes its row from this one, which stays inactive so that it does not show as a good.
  panel->rowTemplate = MakeRow(panel->listArea->content()->transform());
  panel->rowTemplate->sceneObject()->SetActive(false);
  panel->tooltipAnchor = UiParts::Rect(root.transform(), "TooltipAnchor", {10, 10}, {-400, 0});
  UiParts::Show(season, false);
}

// Asks for the whole hierarchy, so a panel under a hidden parent counts as not shown and ignores
// answers that arrive late.
bool UIInGameShopPanel::IsShow() const { return sceneObject() && sceneObject()->activeInHierarchy(); }

// The arguments are, in order, the shop's key, the season type, the actor's id and the forced tab
// counted from 1. They are stored before SendInteraction and the tab building, which read them.
void UIInGameShopPanel::OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) {
  sceneObject()->SetActive(true);
  // Numbers this showing, so that a delayed hide left over from an earlier one can be recognised
  // and ignored.
  ++showCount_;
  // The rows announce the purchases the server grants on the shop's state.
  engine::Event<const KVNF::sc_shop_purchase_res&>& purchases = InGameShopState::getDefault()->PurchaseSucceeded;
  // Removed before it is added, so showing the panel twice without a hide in between does not
  // handle a purchase twice.
  purchases.Remove(this, &UIInGameShopPanel::OnSuccessedItemPurchase);
  purchases.Add(this, &UIInGameShopPanel::OnSuccessedItemPurchase);
  if (!textsRead_) {
    textsRead_ = true;
    STR_SEASON_END_ = StringsFace::Text("shop_season_RemainingTime");
  }
  // The pointer form of the cast gives null for an argument of another type instead of throwing,
  // and the key is then empty.
  const std::string* shopType = paramArray.empty() ? nullptr : std::any_cast<std::string>(&paramArray[0]);
  param_shopType_ = shopType ? *shopType : std::string();
  param_seasonType_ = static_cast<int>(IntegerArg(paramArray, 1));
  actorInstanceID_ = IntegerArg(paramArray, 2);
  param_forceTabShow_ = static_cast<int>(IntegerArg(paramArray, 3));
  SendInteraction(0);
  UiParts::Show(viewWindow.Get(), true);
  StartSlide();
  // No tab counts as selected, so the first selection passes the repeat check in OnTabToggle and
  // sends its request.
  currentSelectedTab_ = -1;
  currentSelectedItemUID_ = -1;
  // Reward details are cached across the tabs of one showing and fetched afresh in the next.
  rewardInfoDic_.clear();
  isIncludeItemInfo_ = param_shopType_ == kMaterialShop;
  composition_ = GameShopCompositionData::Find(NullableString(param_shopType_));
  // Without a composition there are no tabs to build, so this showing ends here and requests no
  // goods.
  if (!composition_) {
    engine::Log::Error(kUIInGameShopPanelTag, "no shop composition {}", param_shopType_);
    return;
  }
  if (param) param->TitleStr = StringsFace::Text(composition_->title.str());
  BuildShopCategoryTab();
}

// The slide runs on real time, as the rest of the UI does.
void UIInGameShopPanel::StartSlide() {
  // An earlier slide is cancelled first, or two tweens would move the same window.
  engine::Tween::Cancel(slide_);
  engine::RectTransform* window = engine::RectTransform::Of(viewWindow.Get());
  engine::RectTransform* start = engine::RectTransform::Of(slideStartAnchor.Get());
  engine::RectTransform* target = engine::RectTransform::Of(slideTargetAnchor.Get());
  if (!window || !start || !target) return;
  // Placed at the start by hand, because the tween begins after a delay and the window would
  // otherwise wait at its old position.
  window->SetAnchoredPosition(start->anchoredPosition());
  slide_ = engine::UiTween::MoveAnchored(window, target->anchoredPosition(), kSlideSeconds);
  slide_.SetDelay(kSlideDelay).SetEase(engine::Ease::OutCubic).SetIgnoreTimeScale(true);
}

bool UIInGameShopPanel::IsSliding() const { return engine::Tween::IsTweening(slide_.id()); }

// Tells the field server that the shop was opened with 0 and closed with 1, with the shop's key as
// text.
void UIInGameShopPanel::SendInteraction(int eventType) {
  KVNF::cs_ui_interaction_push push;
  push.set_context(0);
  push.set_ui_tagid("shop");
  push.set_event_type(eventType);
  push.set_event_str(param_shopType_);
  MirelNetworkFieldServer::SendUIInteractionPush(push);
}

void UIInGameShopPanel::BuildShopCategoryTab() {
  // Every tab goes off first; once one is shown, the group keeps one on.
  if (engine::ToggleGroup* group = tabToggleGroup.Get()) group->SetAllowSwitchOff(true);
  for (TabSlot& tab : categoryTabs) {
    if (!tab.toggle) continue;
    // The handlers of the last showing go before new ones are added below; otherwise one click
    // would reach several.
    tab.toggle->onValueChanged.Clear();
    tab.toggle->SetIsOnWithoutNotify(false);
    UiParts::Show(tab.object.Get(), false);
    UiParts::Show(tab.checkImage.Get(), false);
    UiParts::Show(tab.uncheckImage.Get(), true);
    if (tab.caption) tab.caption->SetColor(kCaption);
    if (tab.outline) tab.outline->SetEnabled(true);
  }
  std::vector<std::string> names;
  if (composition_->tabName) {
    for (const NullableString& name : *composition_->tabName) names.push_back(name.str());
  }
  // The template has a fixed number of slots, so further tabs of the composition are not shown.
  const int count = std::min<int>(composition_->tab ? static_cast<int>(composition_->tab->size()) : 0, kTabSlots);
  if (count == 0) return;
  if (engine::GridLayoutGroup* grid = tabGrid.Get()) {
    const engine::RectTransform* panel = engine::RectTransform::Of(grid->sceneObject());
    const float width = panel ? panel->rect().width : grid->cellSize().x * static_cast<float>(count);
    // The shown tabs share the whole width: with a panel 780 wide, 3 tabs get 260 each and 6 get
    // 130. Without a rect the fallback keeps the cell's width as it is.
    grid->SetCellSize({width / static_cast<float>(count), grid->cellSize().y});
  }
  const engine::Ref<UIInGameShopPanel> self(this);
  for (int i = 0; i < count; ++i) {
    TabSlot& tab = categoryTabs[static_cast<std::size_t>(i)];
    UiParts::SetText(tab.caption.Get(),
                     i < static_cast<int>(names.size()) ? StringsFace::Text(names[i]) : std::string());
    UiParts::Show(tab.object.Get(), true);
    if (tab.toggle) {
      tab.toggle->onValueChanged.Add([self, i](bool isOn) {
        if (self) self->OnTabToggle(i, isOn);
      });
    }
  }
  // The first tab shown is one the shop has: a forced tab past its tabs
  // shows its last one.
  const int first = std::clamp(param_forceTabShow_ - 1, 0, count - 1);
  SelectTab(first);
  if (engine::ToggleGroup* group = tabToggleGroup.Get()) group->SetAllowSwitchOff(false);
  // A forced tab holds for one opening.
  param_forceTabShow_ = 0;
  currentSelectedItemUID_ = -1;
}

// Selects a tab from code through the same handler a click uses. The other tabs are switched off
// first, so two are not on together whatever the group does.
void UIInGameShopPanel::SelectTab(int index) {
  if (index < 0 || index >= kTabSlots) return;
  TabSlot& tab = categoryTabs[static_cast<std::size_t>(index)];
  if (!tab.toggle || !tab.object || !tab.object->activeSelf()) return;
  for (int i = 0; i < kTabSlots; ++i) {
    TabSlot& other = categoryTabs[static_cast<std::size_t>(i)];
    if (i != index && other.toggle && other.toggle->isOn()) other.toggle->SetIsOn(false);
  }
  // Setting a toggle to the value it has raises no change, so the handler is called directly when
  // the tab is already on.
  if (tab.toggle->isOn()) {
    OnTabToggle(index, true);
  } else {
    tab.toggle->SetIsOn(true);
  }
}

// Turning off just restores the tab's look. Turning on also drops the selected good and requests
// the new tab's goods.
void UIInGameShopPanel::OnTabToggle(int index, bool isOn) {
  TabSlot& tab = categoryTabs[static_cast<std::size_t>(index)];
  if (!isOn) {
    UiParts::Show(tab.uncheckImage.Get(), true);
    UiParts::Show(tab.checkImage.Get(), false);
    if (tab.caption) tab.caption->SetColor(kCaption);
    if (tab.outline) tab.outline->SetEnabled(true);
    return;
  }
  // The same tab reported again must not play the sound or send a second request.
  if (index == currentSelectedTab_) return;
  currentSelectedTab_ = index;
  currentSelectedItemUID_ = -1;
  // Has to be read before the check image is shown on the next line, since its being hidden is
  // what tells that the tab is newly selected.
  if (!tab.checkImage || !tab.checkImage->activeSelf()) EngineEventExtensions::Play(UISoundType::SelectTab);
  UiParts::Show(tab.checkImage.Get(), true);
  UiParts::Show(tab.uncheckImage.Get(), false);
  if (tab.caption) tab.caption->SetColor(kSelectedCaption);
  if (tab.outline) tab.outline->SetEnabled(false);
  // Forced past the lock, because the player is waiting for a different tab's goods and not for a
  // refresh of the same ones.
  SendShopCheckItemListRequest(true);
}

// Asks for the goods of the selected tab. Unforced calls during the lock collapse into one
// deferred request, so several countdowns that end together do not each send their own.
void UIInGameShopPanel::SendShopCheckItemListRequest(bool isForce) {
  if (isItemListRequestLock_ && !isForce) {
    // Asked again once the lock clears, so that a good whose countdown
    // ended meanwhile does not stay stale.
    isRequestDeferred_ = true;
    return;
  }
  isItemListRequestLock_ = true;
  isRequestDeferred_ = false;
  KVNF::cs_shop_check_item_list_req req;
  req.set_shoptype(kShopType);
  // The server's key is the shop's key and the tab counted from 1: tab 0 of shop_material_01 is
  // shop_material_01_1. The lower bound also gives 1 when no tab is selected.
  req.set_shopkey(param_shopType_ + "_" + std::to_string(std::max(currentSelectedTab_ + 1, 1)));
  req.set_contents_value(param_seasonType_);
  req.set_include_info(isIncludeItemInfo_ ? 1 : 0);
  const engine::Ref<UIInGameShopPanel> self(this);
  // The context number ties the answer to this callback, which does nothing if the panel has gone
  // by then.
  req.set_context(MirelNetowrkEventReceiver::Create<KVNF::sc_shop_check_item_list_res>(
      [self](const KVNF::sc_shop_check_item_list_res& res) {
        if (self) self->OnShopCheckItemListResoponse(res);
      },
      0));
  // Modal until the goods arrive (the answer's handler stops it; it gives up
  // by itself after its time-out when no answer comes).
  UIThrobber::StartIndicator(true, true, true, kIndicatorSeconds);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
  // The lock ends by time and not by the answer, so a lost answer cannot block later requests. A
  // deferred request goes out at that moment, provided the panel is still shown.
  MirelTimerEvent::PlayOneShot(this, 0.0f, kRequestLockSeconds, nullptr,
                               MirelTimerEvent::FinishEvent([self] {
                                 if (!self) return;
                                 self->isItemListRequestLock_ = false;
                                 if (self->isRequestDeferred_ && self->IsShow()) self->SendShopCheckItemListRequest(false);
                               }));
}

// Rows taken with Find are given back here, so the list has to be emptied through this method and
// not cleared directly.
void UIInGameShopPanel::ReleaseRows() {
  for (std::shared_ptr<GameShopItemData>& row : m_lstShopItemData_) GameShopItemData::RELEASE(std::move(row));
  m_lstShopItemData_.clear();
}

// Replaces the goods with the server's answer. The steps are ordered: old rows and item timers go
// before new rows bind, and the season is compared before currentShopKey_ takes the new key.
void UIInGameShopPanel::OnShopCheckItemListResoponse(const KVNF::sc_shop_check_item_list_res& res) {
  if (!IsShow()) return;
  shopItemDataList_.assign(res.item_list().begin(), res.item_list().end());
  ReleaseRows();
  for (const KVNF::Shop_item& item : shopItemDataList_) {
    // A good without a table row stays in the server's list but gets no row, so the two lists can
    // differ in length and order and are matched by uid, not by index.
    if (std::shared_ptr<GameShopItemData> row = GameShopItemData::Find(static_cast<std::int32_t>(item.uid()))) {
      m_lstShopItemData_.push_back(std::move(row));
    }
  }
  // Goods of the same order keep a fixed order, by uid.
  std::stable_sort(m_lstShopItemData_.begin(), m_lstShopItemData_.end(), [](const auto& a, const auto& b) {
    return a->order != b->order ? a->order < b->order : a->uid < b->uid;
  });
  // These timers are keyed by the seconds of the last answer, which the new answer replaces; the
  // new rows start their own when they are bound.
  RemoveAllItemTimer();
  const std::string previousKey = currentShopKey_;
  const int previousSeason = currentSeasonNum_;
  currentSeasonNum_ = res.season_num();
  // Stopped whether or not the season changed, as it restarts below with the fresh time. The
  // renewal notice appears just when the same shop key comes back with another season number, as
  // from 3 to 4; another tab's key does not count as a renewal.
  if (MirelTimerEvent::IsPlaying(TIMER_SEASON_HASH)) {
    MirelTimerEvent::Stop(TIMER_SEASON_HASH, false);
    if (res.shopkey() == previousKey && res.season_num() != previousSeason) OnSeasonFinished();
  }
  // Zero seconds means no season countdown, and the panel for it is hidden.
  if (res.season_remained_sec() != 0) {
    UiParts::Show(seasonPanel.Get(), true);
    const engine::Ref<UIInGameShopPanel> self(this);
    MirelTimerEvent::Play(this, TIMER_SEASON_HASH, 0.0f, static_cast<float>(res.season_remained_sec()),
                          MirelTimerEvent::UpdateEvent([self](float cur, float target) {
                            if (self) self->OnSeasonUpdate(cur, target);
                          }),
                          MirelTimerEvent::FinishEvent([self] {
                            if (self) self->OnSeasonFinished();
                          }));
  } else {
    UiParts::Show(seasonPanel.Get(), false);
  }
  currentShopKey_ = res.shopkey();
  // Collects the reward ids that still lack details, once each: goods with rewards 500, 500 and
  // 501, none of them cached, ask for 500 and 501.
  std::vector<int> keys;
  for (const auto& row : m_lstShopItemData_) {
    if (row->rewardType.str() != "reward" || rewardInfoDic_.count(row->rewardItem)) continue;
    if (std::find(keys.begin(), keys.end(), row->rewardItem) == keys.end()) keys.push_back(row->rewardItem);
  }
  // The list waits for the reward answer, which builds it in OnRewardItemInfo; with nothing
  // missing it is built at once.
  if (!keys.empty()) {
    SendRewardInfo(keys);
    return;
  }
  BuildShopItemList();
}

void UIInGameShopPanel::SendRewardInfo(const std::vector<int>& keys) {
  KVNF::cs_reward_info_req req;
  req.set_klass("");
  for (int key : keys) req.add_reward_key(key);
  // The answer comes back through the panel's reward handler, like every
  // other reward answer while the panel is enabled. The request carries no
  // context number: one-shot answers are matched by the numbers handed out
  // from 1 on, and a fixed 1 would hand this answer to whichever screen's
  // callback waits under it.
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

const MirelNetworkMethodTable<UIInGameShopPanel>& UIInGameShopPanel::NetworkMethods() {
  // Built at the first call and shared afterwards, because the handlers belong to the class and
  // not to one panel.
  static const MirelNetworkMethodTable<UIInGameShopPanel> table = {
      MIREL_NETWORK_METHOD(UIInGameShopPanel, On_sc_reward_info_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void UIInGameShopPanel::On_sc_reward_info_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                              const KVNF::sc_reward_info_res& res) {
  if (IsShow()) OnRewardItemInfo(res);
}

void UIInGameShopPanel::OnEnable() {
  // The flag keeps the handlers from being registered twice and tells OnDisable and OnDestroy
  // whether there is something to remove.
  if (listening_) return;
  MirelNetwork::AssignMethod(this);
  listening_ = true;
}

void UIInGameShopPanel::OnRewardItemInfo(const KVNF::sc_reward_info_res& res) {
  for (const KVNF::RewardInfo& info : res.reward()) {
    // The first details of a reward are kept. An entry without items is not stored, so the next
    // goods answer asks for that reward again.
    if (info.item_size() > 0 && !rewardInfoDic_.count(info.key())) rewardInfoDic_[info.key()] = info;
  }
  BuildShopItemList();
}

void UIInGameShopPanel::BuildShopItemList() {
  // Lets the list have no selected row, which is its state when new goods arrive.
  if (engine::ToggleGroup* group = listToggleGroup.Get()) group->SetAllowSwitchOff(true);
  MakeList();
  FillList();
  if (composition_) UiParts::SetText(titleLabel.Get(), StringsFace::Text(composition_->title.str()));
}

// The list is made a frame after the panel starts, when its area has its
// size; a list built before that makes it at once.
void UIInGameShopPanel::Start() {
  const engine::Ref<UIInGameShopPanel> self(this);
  StartRoutine([self]() -> engine::Routine {
    co_await engine::NextFrame();
    // The panel may be destroyed during the frame it waited.
    if (!self) co_return;
    self->MakeList();
    self->FillList();
  });
}

void UIInGameShopPanel::MakeList() {
  // The list is created once, by whichever of Start and BuildShopItemList comes first; later calls
  // return here and FillList just refills it.
  if (_list || !listArea || !rowTemplate) return;
  const engine::Ref<UIInGameShopPanel> self(this);
  _list = RecyclingRows::Vertical<UIShopProductListItem>(
      listArea.Get(), rowTemplate->sceneObject(),
      [self](int index, UIShopProductListItem* row) {
        if (self && row) self->OnUpdateListItem(index, *row);
      },
      {.spacing = kRowSpacing, .clone = [](engine::Transform* parent) { return MakeRow(parent)->sceneObject(); }});
}

void UIInGameShopPanel::FillList() {
  if (!_list) return;
  const int count = static_cast<int>(m_lstShopItemData_.size());
  if (count == 0) {
    _list->Clear();
    return;
  }
  // Back at the start before the rows are bound, so each shown row is bound
  // once.
  _list->Clear();
  _list->SetContentsPositionY(0.0f);
  _list->MakeList(count);
  // A recycled first row could still be switched on from before; it is reset without raising a
  // change, so no tooltip opens.
  if (UIShopProductListItem* first = _list->Get(0); first && first->toggle) first->toggle->SetIsOnWithoutNotify(false);
}

// The result points into the list, so it must not be kept: a new answer or an appended purchase
// can move the entries.
const KVNF::Shop_item* UIInGameShopPanel::FindShopItem(std::int64_t uid) const {
  for (const KVNF::Shop_item& item : shopItemDataList_) {
    if (item.uid() == uid) return &item;
  }
  return nullptr;
}

// Binds a reused row to the good at this index. An index past the end or a good without server
// details leaves the row as it is.
void UIInGameShopPanel::OnUpdateListItem(int index, UIShopProductListItem& target) {
  if (index < 0 || index >= static_cast<int>(m_lstShopItemData_.size())) return;
  const std::shared_ptr<GameShopItemData>& data = m_lstShopItemData_[static_cast<std::size_t>(index)];
  const KVNF::Shop_item* detail = FindShopItem(data->uid);
  if (!detail) return;
  // The row may still be subscribed for the good it showed before. Reset comes before SetData, or
  // that good's countdown would go on writing into this one.
  if (target.IsSubscribeEvent() || target.OnRemoveTimerEvent) target.Reset();
  std::shared_ptr<KVNFCopyClass::InvenItem> reward;
  // A reward good shows the first item of its cached details; without them the row is given no
  // item.
  if (data->rewardType.str() == "reward") {
    const auto it = rewardInfoDic_.find(data->rewardItem);
    if (it != rewardInfoDic_.end() && it->second.item_size() > 0) {
      reward = std::make_shared<KVNFCopyClass::InvenItem>();
      reward->CopyEx(it->second.item(0));
    }
  }
  const engine::Ref<UIInGameShopPanel> self(this);
  target.SetData(actorInstanceID_, data, *detail, index, reward);
  if (detail->remained_sec() != 0) {
    target.SetLimitTimer(true);
    const engine::Ref<UIShopProductListItem> row(&target);
    // The handle is made here because the same one is needed later to unsubscribe exactly this
    // row.
    const MirelTimerEvent::UpdateEvent::Handle update = MirelTimerEvent::UpdateEvent::MakeHandle(
        [row](float cur, float total) {
          if (row) row->OnUpdateLimitTimeItem(cur, total);
        });
    const std::int64_t seconds = detail->remained_sec();
    SetItemTimerUpdate(seconds, update);
    // Captures the seconds by value, since the details it came from may be replaced before the row
    // is reused.
    target.OnRemoveTimerEvent = [self, seconds, update] {
      if (self) self->RemoveItemTimerUpdate(seconds, update);
    };
  }
  if (target.toggle) {
    // Handlers of the good shown before are dropped first, so the changes made while setting up
    // the row reach nobody.
    target.toggle->onValueChanged.Clear();
    // Selecting a row takes the selection off the row selected before.
    target.toggle->SetIsOnWithoutNotify(false);
    target.toggle->SetGroup(listToggleGroup.Get());
    // Compared by uid, so a selected good that scrolls out and back is framed again even in a
    // different row object.
    const bool selected = data->uid == currentSelectedItemUID_;
    target.toggle->SetIsOnWithoutNotify(selected);
    target.SetFrame(selected);
    const engine::Ref<UIShopProductListItem> row(&target);
    target.toggle->onValueChanged.Add([self, row](bool isOn) {
      if (!self || !row) return;
      if (isOn) {
        self->RefreshSelectItem(row.Get(), true);
      } else {
        TooltipsFace::Get().HideAllTooltip();
        row->SetFrame(false);
      }
    });
  }
  target.RegistSelectEvent([self](UIShopProductListItem* row, bool tooltip) {
    if (self) self->RefreshSelectItem(row, tooltip);
  });
}

// Goods with the same seconds share one timer. With two goods at 3600, the second joins the
// first's timer, and a row scrolled into view 20 seconds later continues at 3580 instead of
// starting over.
void UIInGameShopPanel::SetItemTimerUpdate(std::int64_t targetTime,
                                           const MirelTimerEvent::UpdateEvent::Handle& onUpdate) {
  const std::string hash = ItemTimerHash(targetTime);
  if (!itemTimerEventDic_.count(targetTime) || !MirelTimerEvent::IsPlaying(hash)) {
    itemTimerEventDic_[targetTime] = hash;
    const engine::Ref<UIInGameShopPanel> self(this);
    MirelTimerEvent::Play(this, hash, 0.0f, static_cast<float>(targetTime), nullptr,
                          MirelTimerEvent::FinishEvent([self] {
                            if (self) self->OnItemTimerFinished();
                          }));
  }
  MirelTimerEvent::Subscribe(hash, onUpdate);
}

// Just the row leaves; the timer runs on, because its end has to request new goods even when no
// row shows that countdown.
void UIInGameShopPanel::RemoveItemTimerUpdate(std::int64_t targetTime,
                                              const MirelTimerEvent::UpdateEvent::Handle& onUpdate) {
  const auto it = itemTimerEventDic_.find(targetTime);
  if (it != itemTimerEventDic_.end()) MirelTimerEvent::Unsubscribe(it->second, onUpdate);
}

// Stops the shared timers and clears the removal callbacks of the rows, which would otherwise
// refer to timers that have been replaced.
void UIInGameShopPanel::RemoveAllItemTimer() {
  for (const auto& [seconds, hash] : itemTimerEventDic_) MirelTimerEvent::Stop(hash, false);
  itemTimerEventDic_.clear();
  if (!_list) return;
  for (UIShopProductListItem* row : _list->GetPhysicsArray()) {
    if (row) row->OnRemoveTimerEvent = nullptr;
  }
}

// Unforced, so when several countdowns end within the lock they lead to one deferred request.
void UIInGameShopPanel::OnItemTimerFinished() { SendShopCheckItemListRequest(false); }

// Called by the season timer with the elapsed and the total seconds. The difference is cut to
// whole seconds and held at 0: 90 in total with 30.4 elapsed gives 59.
void UIInGameShopPanel::OnSeasonUpdate(float cur, float target) {
  if (!seasonPanel || !seasonPanel->activeSelf()) return;
  const std::int64_t left = std::max<std::int64_t>(static_cast<std::int64_t>(target - cur), 0);
  const std::string text = STR_SEASON_END_ + "\r\n" +
                           CountdownText::Format(static_cast<double>(left),
                                                 CountdownText::UnitStyle{.atLeastOneMinute = true, .afterDays = " "});
  seasonText_ = text;
  UiParts::SetText(seasonTimeLabel.Get(), text);
}

const std::string& UIInGameShopPanel::SeasonText() const { return seasonText_; }

// Reached when the countdown ends and also when an answer already carries a new season. The
// request waits for the player to close the box, and is skipped if the shop was closed meanwhile.
void UIInGameShopPanel::OnSeasonFinished() {
  const engine::Ref<UIInGameShopPanel> self(this);
  PopupDataContext::Ptr box = PopupDataContext::Pop();
  // Confirmed or closed, the renewed season's goods are asked for.
  const auto askAgain = [self] {
    if (self && self->IsShow()) self->SendShopCheckItemListRequest(false);
  };
  box->SetContents(StringsFace::Text("shop_season_renewal_popupText"))->SetPositiveAction(askAgain);
  box->SetCloseAction(askAgain);
  UIPopupManager::Show(box);
}

// Returns just the rows that exist and are active now. Goods scrolled out of view are missing, so
// the result must not be indexed like the list of goods.
std::vector<UIShopProductListItem*> UIInGameShopPanel::Rows() const {
  std::vector<UIShopProductListItem*> out;
  if (!_list) return out;
  for (int i = 0; i < _list->GetItemTotalCount(); ++i) {
    UIShopProductListItem* row = _list->Get(i);
    if (row && row->sceneObject()->activeSelf()) out.push_back(row);
  }
  return out;
}

// Moves the frame by redrawing the visible rows against the selected uid, so the row selected
// before loses it without being remembered.
void UIInGameShopPanel::RefreshSelectItem(UIShopProductListItem* selectedItem, bool isShowToolTip) {
  if (!selectedItem || !selectedItem->ShopItemData()) return;
  currentSelectedItemUID_ = selectedItem->ShopItemData()->uid;
  for (UIShopProductListItem* row : Rows()) {
    row->SetFrame(row->ShopItemData() && row->ShopItemData()->uid == currentSelectedItemUID_);
  }
  if (isShowToolTip) ShowTooltip(*selectedItem);
}

// Opens the tooltip that suits the good. The position is set before the tooltip is shown, as both
// kinds opened here use it.
void UIInGameShopPanel::ShowTooltip(UIShopProductListItem& row) {
  const engine::Ref<UIInGameShopPanel> self(this);
  ItemIconTooltipRequest request;
  request.parent = tooltipAnchor ? tooltipAnchor->transform() : nullptr;
  // Closing the tooltip switches the rows off without raising a change, or the toggle handler
  // would ask to hide the tooltip that is closing.
  request.onClose = [self] {
    if (!self) return;
    for (UIShopProductListItem* r : self->Rows()) {
      if (r->toggle) r->toggle->SetIsOnWithoutNotify(false);
    }
  };
  TooltipsFace& tooltips = TooltipsFace::Get();
  // The tooltips open beside the list, at the panel's anchor.
  if (tooltipAnchor) tooltips.SetTooltipPosition(tooltipAnchor->transform()->position());
  // The good's own item details, else a reward row's item, show in the twin
  // tooltip; a fixed reward's item in the single one.
  const KVNF::Shop_item& detail = row.ShopItemDetail();
  const std::string type = row.ShopItemData()->rewardType.str();
  if (detail.item_size() > 0) {
    request.item = std::make_shared<KVNFCopyClass::InvenItem>();
    request.item->CopyEx(detail.item(0));
  } else if (type == "reward") {
    request.item = row.ShopInvenItemData();
  } else if (type == "item") {
    // A good without its fixed reward row shows no tooltip.
    const auto reward = GameFixRewardItem::FindSingle(row.ShopItemData()->rewardItem);
    if (reward && reward->itemkey != 0) tooltips.ShowItemSummary(reward->itemkey, request.onClose);
  }
  // A fixed reward has opened its single tooltip above and leaves here, as does a good for which
  // no item was found.
  if (!request.item) return;
  request.compareItem = ComparedEquipped(*request.item);
  tooltips.ShowItemIconTwinTooltip(request);
}

// Merges the purchase counts and states from the answer into the stored details without asking for
// the list again, then refreshes the visible buttons.
void UIInGameShopPanel::OnSuccessedItemPurchase(const KVNF::sc_shop_purchase_res& res) {
  for (const KVNF::Shop_item& changed : res.update_check_item()) {
    auto it = std::find_if(shopItemDataList_.begin(), shopItemDataList_.end(),
                           [&](const KVNF::Shop_item& item) { return item.uid() == changed.uid(); });
    // A good not listed so far is stored, but it gets no row before the next goods answer.
    if (it == shopItemDataList_.end()) {
      shopItemDataList_.push_back(changed);
      continue;
    }
    // The old seconds are kept because they name the running timer. If 3600 became 3200 here, a
    // row bound again would start a second timer instead of joining the first.
    const std::int64_t remained = it->remained_sec();
    *it = changed;
    it->set_remained_sec(remained);
  }
  for (UIShopProductListItem* row : Rows()) row->RefresButtonState();
}

// With a parameter the real hiding waits for the closing delay; without one it happens at once.
void UIInGameShopPanel::OnHide(ShowUIContentsParam* param) {
  TooltipsFace::Get().HideAllTooltip();
  if (!param) {
    OnHideEvent();
    return;
  }
  // Shown again before the delay ends, the panel stays: that hide event
  // belongs to the showing before.
  const engine::Ref<UIInGameShopPanel> self(this);
  // Captures the number of this showing: hidden as 3 and shown again as 4, the late event finds a
  // mismatch and does nothing.
  param->SetHideDelayEvent([self, shown = showCount_] {
    if (self && self->showCount_ == shown) self->OnHideEvent();
  }, kHideEventSeconds);
}

// Finishes the closing. The close message still needs the shop's key, and releasing the panel
// comes last because the lines before it work on its members.
void UIInGameShopPanel::OnHideEvent() {
  isIncludeItemInfo_ = false;
  for (TabSlot& tab : categoryTabs) {
    if (tab.toggle) tab.toggle->onValueChanged.Clear();
  }
  UiParts::Show(viewWindow.Get(), false);
  SendInteraction(1);
  // A numpad left open would keep callbacks for a shop that is closing, so it is hidden too.
  if (UIInGameShopNumpad* pad = UIInGameShopNumpad::GetDefault()) pad->Hide();
  // The purchase event belongs to this state, which is why OnShow subscribes again at each
  // showing.
  InGameShopState::ReleaseDefault();
  ReleaseDefault();
}

// Undoes what the panel holds while enabled. With the rows given back, a late bind from the list
// fails the index check in OnUpdateListItem.
void UIInGameShopPanel::OnDisable() {
  if (listening_) MirelNetwork::RemoveMethod(this);
  listening_ = false;
  TooltipsFace::Get().ClearTooltipPosition();
  ReleaseRows();
  composition_.reset();
  actorInstanceID_ = -1;
}

void UIInGameShopPanel::OnDestroy() {
  // The flag makes this a no-op when OnDisable has already removed the handlers.
  if (listening_) MirelNetwork::RemoveMethod(this);
  listening_ = false;
  UICanvasChecker::OnDestroy();
  RemoveAllItemTimer();
  MirelTimerEvent::Stop(TIMER_SEASON_HASH, false);
  // Stops what was started with the panel as owner, such as the request lock, which has no name to
  // stop it by.
  MirelTimerEvent::Stop(this, false);
  isIncludeItemInfo_ = false;
  ReleaseRows();
}
