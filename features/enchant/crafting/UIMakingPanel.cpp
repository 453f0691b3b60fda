/*
 * Runs the crafting window: it picks the recipes to offer, sorts them into category tabs, and
 * keeps the recipe list and the detail beside it in step. Opening fills the recipe data, then the
 * tabs, then subscribes to the inventory, whose answer sends the request for the production
 * records. The reply comes back through the manager's event, which remakes the list and then
 * refreshes the detail from the recipe selected there. Changing the category or resetting the list
 * sends the same request again. Closing clears the data, gives the lights back and releases the
 * window.
 */
#include "features/enchant/crafting/UIMakingPanel.h"

#include <algorithm>
#include <string>

#include "core/MirelHelper.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "features/enchant/crafting/MakingManager.h"
#include "features/enchant/crafting/UIMakingCraftPanel.h"
#include "features/enchant/crafting/UIMakingPanelMaking.h"
#include "features/enchant/crafting/UIMakingPanelRecipeList.h"
#include "features/enchant/crafting/UIMakingTabItem.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/QuestsFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/WorldFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/MirelTweenUtil.h"
#include "util/EngineEventExtensions.h"

namespace {

// The table writes "no quest" in three ways: null, empty or "0".
bool IsNoQuest(const NullableString& quest) { return quest.IsNullOrEmpty() || quest == "0"; }

// The window's backdrop and the category tabs' size and spacing.
const engine::Color kUIMakingPanelBackdrop(0.07f, 0.09f, 0.14f, 0.96f);
const engine::Vector2 kTabSize(200, 56);
// A tab is 200 wide, which leaves a gap of 10. Three tabs end at 210 * 2 + 200 = 620, just the
// width of the strip below, so a fourth is the first that needs scrolling.
const engine::Vector2 kTabStep(210, 0);
// Below the contents top bar's band: the category tabs over the recipe
// list on the left, the recipe's detail on the right, side by side.
const engine::Vector2 kTabScrollSize(620, 56);
const engine::Vector2 kTabScrollPosition(-320, 250);
const engine::Vector2 kRecipeListSize(630, 560);
const engine::Vector2 kRecipeListPosition(-315, -60);
const engine::Vector2 kMakingSize(480, 680);
const engine::Vector2 kMakingPosition(330, -40);

// Anchors in the parent's corners with no size of their own make the rect follow the parent's
// size. An object without a rect is left as it is.
void CoverParent(engine::SceneObject& object) {
  engine::RectTransform* rect = engine::RectTransform::Of(&object);
  if (!rect) return;
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
}

}  // namespace

// Makes the window's objects under the root and stores them in the panel's fields, which the other
// methods read. The names given here are also what a layout can find the parts by.
void UIMakingPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* panel = root.AddComponent<UIMakingPanel>();
  engine::Transform* backdrop = root.transform();
  panel->_blurBackground = UiParts::WithoutTouches(UiParts::Rect(backdrop, "blurBackground", {1280, 720})->AddComponent<engine::RawImage>());
  // The blurred capture is tinted with the window's backdrop, as the other
  // blurred screens do: the field shows through dimmed, and without a
  // capture the backdrop reads dark rather than bare.
  panel->_blurBackground->SetColor(kUIMakingPanelBackdrop);
  panel->_darkBackground = UiParts::Panel(backdrop, "darkBackground", {1280, 720}, {0, 0}, kUIMakingPanelBackdrop);
  // Both backdrops cover the whole screen, whatever its shape.
  CoverParent(*panel->_blurBackground->sceneObject());
  CoverParent(*panel->_darkBackground->sceneObject());
  // The two markers are the ends of the opening slide: the body starts 1280 to the left, a full
  // window width, and comes to rest at 0. Moving a marker changes the slide with no change to the
  // routine.
  panel->_originMarker = engine::RectTransform::Of(UiParts::Rect(backdrop, "originMarker", {0, 0}, {-1280, 0}));
  panel->_targetMarker = engine::RectTransform::Of(UiParts::Rect(backdrop, "targetMarker", {0, 0}, {0, 0}));
  panel->_tooltipAnchor = UiParts::Rect(backdrop, "tooltipAnchor", {0, 0}, {300, 0})->transform();
  engine::SceneObject* body = UiParts::Rect(backdrop, "rootPanel", {1280, 720});
  panel->_rootPanel = engine::RectTransform::Of(body);
  engine::Transform* t = body->transform();
  engine::Transform* tabs = nullptr;
  // The viewport stretches with the strip, so that a template laying the
  // strip out wider or narrower moves the mask's edges with it.
  panel->_tabScrollView = UiParts::ListArea(t, "tabScrollView", kTabScrollSize, kTabScrollPosition, UiParts::Flow::Right,
                                            &tabs, UiParts::ViewportFit::Stretched);
  // The list area hands its content object back through the pointer passed above, so this has to
  // follow that call.
  panel->tabsRoot_ = tabs;
  // Tabs past the strip's end are cut at its edge, not drawn over the detail.
  panel->_tabScrollView->viewport()->sceneObject()->AddComponent<engine::RectMask2D>();
  // Only a starting width; FitTabContent() sets it to the view or the shown tabs from then on.
  if (engine::RectTransform* content = engine::RectTransform::Of(tabs->sceneObject())) {
    content->SetSizeDelta({kTabScrollSize.x, kTabSize.y});
  }
  engine::SceneObject* list = UiParts::Rect(t, "recipeList", kRecipeListSize, kRecipeListPosition);
  UIMakingPanelRecipeList::BuildTemplate(*list);
  engine::SceneObject* making = UiParts::Rect(t, "making", kMakingSize, kMakingPosition);
  UIMakingPanelMaking::BuildTemplate(*making);
  // The lookups come after both templates are built, since they read the components off the
  // finished objects.
  panel->SetParts(list->GetComponent<UIMakingPanelRecipeList>(), making->GetComponent<UIMakingPanelMaking>());
}

// Ties the two halves together: a recipe chosen in the list goes straight to the detail with its
// product info, without passing through this panel. Either part may be null, and what depends on
// it is then left unwired.
void UIMakingPanel::SetParts(UIMakingPanelRecipeList* recipeList, UIMakingPanelMaking* making) {
  recipeList_ = recipeList;
  making_ = making;
  if (recipeList_) {
    recipeList_->SetPanel(this);
    // The list's listener holds the detail by a Ref, so a choice made after the detail is gone
    // does nothing.
    engine::Ref<UIMakingPanelMaking> detail(making);
    recipeList_->SetOnSelectedRecipeListener([detail](int key, UIMakingPanelRecipeList::ProductInfo info) {
      if (detail) detail->Set(key, std::move(info));
    });
  }
  if (making_) making_->SetPanel(this);
}

UIMakingPanelRecipeList* UIMakingPanel::GetRecipeList() const { return recipeList_; }
UIMakingPanelMaking* UIMakingPanel::GetMaking() const { return making_; }

// Listens from the start of the object's life and not from OnShow(), so replies can arrive while
// the window is closed; the listener itself turns those away.
void UIMakingPanel::Awake() {
  if (MakingManager* manager = MakingManager::Instance()) {
    engine::Ref<UIMakingPanel> self(this);
    listListener_ = manager->EventProductionListRes().Add([self](const KVNF::sc_production_list_res& res) {
      if (self) self->EventProductionListResListener(res);
    });
  }
}

void UIMakingPanel::OnDestroy() {
  // The manager is asked for only when it still exists, as it may be gone before this window
  // during a shutdown.
  if (MakingManager::IsCheckInstance()) MakingManager::Instance()->EventProductionListRes().Remove(listListener_);
}

// Fitting on each frame picks up tabs shown or hidden and a strip resized by the layout, without
// either having to report it.
void UIMakingPanel::Update() { FitTabContent(); }

void UIMakingPanel::FitTabContent() {
  const engine::ScrollRect* scroll = _tabScrollView.Get();
  engine::Transform* tabs = tabsRoot_.Get();
  engine::RectTransform* content = tabs ? engine::RectTransform::Of(tabs->sceneObject()) : nullptr;
  const engine::RectTransform* view = scroll ? engine::RectTransform::Of(scroll->sceneObject()) : nullptr;
  if (!content || !view) return;
  // At least as wide as the scroll view; wider when the shown tabs run on,
  // so that the strip scrolls to the last of them.
  float extent = 0.0f;
  // Walks the tabs by their numbered names and stops at the first one missing or switched off, so
  // the shown tabs must run from 0 without a gap. With four tabs the last pass gives 210 * 3 + 200
  // = 830, and the content grows from 620 to 830.
  for (int index = 0;; ++index) {
    const engine::Transform* tab = tabs->Find(UIMakingTabItem::kNamePrefix + std::to_string(index));
    if (!tab || !tab->sceneObject()->activeSelf()) break;
    extent = kTabStep.x * static_cast<float>(index) + kTabSize.x;
  }
  const float width = std::max(view->rect().width, extent);
  // Written only on a change, so that a settled strip isn't laid out again on every frame. The
  // exact comparison works because the same inputs give the same float.
  if (content->sizeDelta().x != width) content->SetSizeDelta({width, content->sizeDelta().y});
}

// The HUD's left messages are held back just while the window is enabled; the two calls must stay
// a pair, or the messages would stay stopped after closing.
void UIMakingPanel::OnEnable() { HudFace::Get().SetLeftMessageStop(true); }
void UIMakingPanel::OnDisable() { HudFace::Get().SetLeftMessageStop(false); }

// Tells the server that the window opened, event type 0, or closed, event type 1.
void UIMakingPanel::SendInteraction(int eventType) const {
  KVNF::cs_ui_interaction_push push;
  push.set_context(1);
  push.set_ui_tagid("create");
  push.set_event_type(eventType);
  MirelNetworkFieldServer::SendUIInteractionPush(push);
}

void UIMakingPanel::SendListRequest() const {
  if (MakingManager* manager = MakingManager::Instance()) manager->SendProductionListReq(_curTabkey);
}

void UIMakingPanel::SubscribeInventory() {
  // The records are asked for once the inventory's lists are subscribed.
  ItemsFace& items = ItemsFace::Get();
  // Without the query manager no subscription is made, and so the request that hangs on its answer
  // isn't sent from here either.
  if (!items.HasItemQueryManager()) return;
  // The answer can come after the window has closed, so the callback holds a Ref and checks it.
  engine::Ref<UIMakingPanel> self(this);
  items.SendSubscribeReq(ItemsFace::kSubscribeInventory, [self] {
    if (UIMakingPanel* panel = self.Get()) panel->SendListRequest();
  });
}

bool UIMakingPanel::CheckRecipeForQuest(const std::string& filterQuest) const {
  return std::find(_acceptedQuestIdList.begin(), _acceptedQuestIdList.end(), filterQuest) !=
         _acceptedQuestIdList.end();
}

// A recipe may be opened on when its quest is among the accepted ones or when its own switch is
// on. The quest part reads the list SetRecipeData() fills, so it finds nothing before that has
// run.
bool UIMakingPanel::CheckFilterRecipe(const GameRecipeData& data) const {
  return CheckRecipeForQuest(data.Filter_quest.str()) || data.make_on_off == 1;
}

void UIMakingPanel::ShowNotice(const std::string& text) const { HudFace::Get().OpenTopMessage(text, 3.0f, 100); }

const MakingRecipeDic::SubGroups* UIMakingPanel::GetSelectedSndOptionList() const {
  return _recipeDic.Find(_selectedTab.second);
}

// Opens the window on one crafting tab, and on the category of the start recipe if one is given
// and passes the filter. The steps depend on each other: the filter needs the recipe data, and the
// category tabs need the start recipe settled.
void UIMakingPanel::OnShow(const std::string& tabKey, std::optional<int> beginningRecipeKey) {
  // Set before anything is asked for, as replies are dropped while it is false and OnHide() would
  // return early.
  shown_ = true;
  SendInteraction(0);
  if (making_) making_->SetActive(false);
  _curTabkey = tabKey;
  // The data comes first, so that a start recipe of an accepted quest
  // passes the quest filter.
  SetRecipeData();
  _beginningRecipeData.reset();
  if (beginningRecipeKey) {
    _beginningRecipeData = GameRecipeData::Find(*beginningRecipeKey);
    if (_beginningRecipeData && !CheckFilterRecipe(*_beginningRecipeData)) _beginningRecipeData.reset();
  }
  ShowBackground();
  // A slide still running from an earlier opening would move the same body as the new one.
  StopRoutine(showAnimation_);
  showAnimation_ = StartRoutine(ShowAnimation());
  SetCatagoryTab();
  SubscribeInventory();
  if (UIMakingCraftPanel* craft = UIMakingCraftPanel::GetDefault()) craft->Hide();
}

// Takes the tab key from the first entry and the recipe key from the third; the second isn't read.
// The pointer form of any_cast gives null for another type, so an entry of the wrong type counts
// as absent instead of throwing. A tab key passed as a character pointer is such a case and leaves
// the key empty.
void UIMakingPanel::OnShow(ShowUIContentsParam* /*param*/, const std::vector<std::any>& paramArray) {
  const std::string* tabKey = paramArray.empty() ? nullptr : std::any_cast<std::string>(&paramArray.front());
  std::optional<int> recipe;
  if (paramArray.size() > 2) {
    if (const int* key = std::any_cast<int>(&paramArray[2])) recipe = *key;
  }
  sceneObject()->SetActive(true);
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->SetTitle(StringsFace::Text("quickm_create"));
  OnShow(tabKey ? *tabKey : std::string(), recipe);
}

void UIMakingPanel::ShowBackground() {
  if (engine::RawImage* blur = _blurBackground.Get()) {
    InputCameraFace& camera = InputCameraFace::Get();
    // Captures only when there is a game camera to capture from; otherwise the image keeps its
    // texture and just the tint set in BuildTemplate() applies.
    if (camera.GameCameraPosition()) blur->SetTexture(camera.CaptureBlurBackGroundImage());
    blur->SetEnabled(true);
  }
  if (engine::Transform* anchor = _tooltipAnchor.Get()) TooltipsFace::Get().SetTooltipPosition(anchor->position());
}

// Runs the slide and the backdrop's fade side by side in one loop, each with its own end, and
// finishes when both are done. The slide goes by elapsed time after a wait, the fade by a fixed
// amount per frame.
engine::Routine UIMakingPanel::ShowAnimation() {
  engine::RectTransform* body = _rootPanel.Get();
  const engine::Vector2 from = _originMarker ? _originMarker->anchoredPosition() : engine::Vector2{0, 0};
  const engine::Vector2 to = _targetMarker ? _targetMarker->anchoredPosition() : engine::Vector2{0, 0};
  if (body) body->SetAnchoredPosition(from);
  if (engine::Image* dark = _darkBackground.Get()) dark->SetEnabled(true);
  const float wait = MirelHelper::uiAnimWaitShowTime;
  const float length = MirelHelper::uiAnimShowTime;
  float elapsed = 0.0f;
  float fade = 0.0f;
  bool slid = false;
  bool faded = false;
  while (!slid || !faded) {
    if (!slid && elapsed >= wait) {
      // The share of the slide done, held at 1. A length of 0 goes straight to the end instead of
      // dividing by it. Halfway, at t = 0.5, a cubic ease-out has covered 1 - 0.5 * 0.5 * 0.5 =
      // 0.875 of the path, so the body is at -160 on its way from -1280 to 0.
      const float t = length > 0.0f ? std::min((elapsed - wait) / length, 1.0f) : 1.0f;
      if (body) {
        body->SetAnchoredPosition({MirelTweenUtil::EaseOutCubic(from.x, to.x, t), MirelTweenUtil::EaseOutCubic(from.y, to.y, t)});
      }
      slid = t >= 1.0f;
    }
    if (!faded) {
      // The backdrop takes the running value, which then grows; the fade
      // ends at the first value of the target or more, so the backdrop
      // stays just under it.
      if (fade >= kDarkBackgroundAlpha) {
        faded = true;
      } else {
        // Looked up anew on each pass, as the image may have gone since the last frame.
        if (engine::Image* dark = _darkBackground.Get()) {
          engine::Color color = dark->color();
          color.a = fade;
          dark->SetColor(color);
        }
        // Grows by the fixed step and not by the frame's length: a step of 0.02 would add 0.006
        // per frame. The value is held at 1, so a target above 1 would never be reached and the
        // loop would not end.
        fade = std::clamp(fade + engine::Time::fixedDeltaTime() * 0.3f, 0.0f, 1.0f);
      }
    }
    // Leaves before the wait, so the routine doesn't last a frame longer than its work.
    if (slid && faded) break;
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
  }
}

void UIMakingPanel::OnHide(ShowUIContentsParam* /*param*/) { OnHide(); }

// Empties what SetRecipeData() fills. The tab list and the selected tab stay until
// SetCatagoryTab() makes them again.
void UIMakingPanel::ClearData() {
  _acceptedQuestIdList.clear();
  _recipeDic.Clear();
  _recipeDataList.clear();
}

void UIMakingPanel::OnHide() {
  // A second call does nothing, so the lights are restored and the closing is reported once per
  // opening.
  if (!shown_) return;
  shown_ = false;
  StopRoutine(showAnimation_);
  ClearData();
  // The light over the player and the main light come back.
  WorldFace& world = WorldFace::Get();
  world.EnableFocusSpotLight(true);
  if (engine::Light* light = world.MainLight()) light->SetEnabled(true);
  SendInteraction(1);
  // Each opening makes the window anew.
  if (GetDefault() == this) {
    sceneObject()->SetActive(false);
    ReleaseDefault();
  }
}

// Picks the recipes of the current crafting tab in two passes. The first collects the accepted
// quests these recipes belong to; the second keeps only the recipes of those quests or, when there
// are none, every recipe. With one plain recipe and one for an accepted quest, just the quest's
// recipe is offered. The lists are added to and not replaced, so ClearData() has to come before a
// refill.
void UIMakingPanel::SetRecipeData() {
  const std::vector<Recipe> rows = GameRecipeData::FindAll(NullableString(_curTabkey));
  for (const Recipe& row : rows) {
    if (IsNoQuest(row->Filter_quest)) continue;
    const std::string quest = row->Filter_quest.str();
    const std::optional<QuestsFace::QuestProgress> state = QuestsFace::Get().GetQuestState(quest);
    // Passes over quests that are unknown, not in the accepted state, or already collected from an
    // earlier recipe, so each id is in the list once.
    if (!state || state->status != MirelFastBtnQuest::ACCEPTED || CheckRecipeForQuest(quest)) continue;
    const int mission = row->Filter_quest_mission;
    // Missions count from 1 and 0 asks for no mission in particular: mission 2 looks at entry 1. A
    // number beyond the quest's missions, or a mission already completed, doesn't make the quest
    // count for this recipe.
    if (mission != 0) {
      if (mission < 0 || static_cast<int>(state->missionCompleted.size()) < mission) continue;
      if (state->missionCompleted[mission - 1]) continue;
    }
    _acceptedQuestIdList.push_back(quest);
  }
  for (const Recipe& row : rows) {
    if (!_acceptedQuestIdList.empty() && !CheckRecipeForQuest(row->Filter_quest.str())) continue;
    _recipeDic.Add(row);
    _recipeDataList.push_back(row);
  }
}

// Makes one tab per category, numbered from 0 in the order the recipe groups are held. The first
// is selected unless the start recipe belongs to another category; with no category at all the
// selection is index 0 with an empty key.
void UIMakingPanel::SetCatagoryTab() {
  _tabKeyList.clear();
  int index = 0;
  for (const auto& category : _recipeDic.All()) _tabKeyList.emplace_back(index++, category.first);
  _selectedTab = {0, std::string()};
  if (_tabKeyList.empty()) return;
  _selectedTab = _tabKeyList.front();
  if (_beginningRecipeData) {
    for (const auto& tab : _tabKeyList) {
      if (tab.second == _beginningRecipeData->type_option1.str()) _selectedTab = tab;
    }
  }
  ShowTabs();
}

void UIMakingPanel::ShowTabs() {
  engine::Transform* root = tabsRoot_.Get();
  if (!root) return;
  engine::Ref<UIMakingPanel> self(this);
  int position = 0;
  for (const auto& [index, key] : _tabKeyList) {
    UIMakingTabItem* tab = UIMakingTabItem::At(*root, position++, kTabSize, kTabStep);
    // The index and key are copied into the callback, which runs long after this loop's variables
    // are gone.
    tab->Set(key, StringsFace::Text("type_option1_" + key), index == _selectedTab.first, [self, index = index, key = key] {
      if (self) self->OnChangeTabScrollRect(index, key);
    });
  }
  // Switches off tabs left from a longer list. FitTabContent() relies on this, as it measures up
  // to the first tab that isn't active.
  UIMakingTabItem::HideFrom(*root, position);
}

// The sound plays on a tap on the selected tab as well, but such a tap changes nothing and sends
// no request.
void UIMakingPanel::OnChangeTabScrollRect(int index, const std::string& tabKey) {
  EngineEventExtensions::Play(UISoundType::SelectTab);
  if (index == _selectedTab.first) return;
  // Stored before the tabs are drawn, since they mark the selected one by this index. The key may
  // belong to the very callback that ShowTabs() sets anew, so it must not be read after that call.
  _selectedTab = {index, tabKey};
  ShowTabs();
  RefreshMakingInfo();
  SendListRequest();
}

// Gives the detail the recipe now selected in the list, with its product info, or null info when
// there is no manager.
void UIMakingPanel::RefreshMakingInfo() {
  if (!recipeList_ || !making_) return;
  const int key = recipeList_->GetSelectedRecipeKey();
  MakingManager* manager = MakingManager::Instance();
  making_->Set(key, manager ? manager->GetProductInfo(key) : nullptr);
}

// Starts over on the same crafting tab. The data is cleared before it is filled, as filling only
// adds, and the old selection is dropped because its recipe may not be in the new set.
void UIMakingPanel::ResetMakingRecipeList() {
  ClearData();
  if (recipeList_) recipeList_->ResetSelectedRecipe();
  SetRecipeData();
  SetCatagoryTab();
  SendListRequest();
}

void UIMakingPanel::EventProductionListResListener(const KVNF::sc_production_list_res& res) {
  // Drops a reply that comes after closing or that answers for another crafting tab, such as one
  // asked for before the window was opened on a different key.
  if (!shown_ || res.create_tab() != _curTabkey || !recipeList_) return;
  // The list is made first, because the refresh after it asks the list which recipe is selected.
  recipeList_->MakeList();
  RefreshMakingInfo();
}
