/*
 * Runs the book window: a category selector first, then tabs, lists and a board for the chosen
 * category. OnShow opens the selector; a choice there reaches ShowPanelRoot, which stores the
 * filter key and runs the tab handler. Filter key and tab together pick the controller that fills
 * the page, and Route uses the same choice to pass replies back to it. Replies also raise
 * bIsClientNotice, which lets NoticeUpdate mark tabs, categories and list entries. Subscriptions
 * are made in OnEnable and undone in OnDisable, guarded by listening_.
 */
#include "features/collections/book/UIPictorialBookPanel.h"

#include "core/MirelHelper.h"
#include "data/rows/GameWorldmapInfoData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/Light.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/book/ControlEquipment.h"
#include "features/collections/book/ControlMonster.h"
#include "features/collections/book/ControlServant.h"
#include "features/collections/book/PictorialGroupTabs.h"
#include "features/collections/book/PictorialManager.h"
#include "features/collections/book/UIPictorialIndexList.h"
#include "features/collections/book/UIPictorialPanel.h"
#include "features/collections/book/UIPictorialSelectPanel.h"
#include "features/collections/book/UIPictorialSkillListPanel.h"
#include "features/collections/book/UIPictorialTab.h"
#include "services/InputCameraFace.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/TutorialsFace.h"
#include "services/WorldFace.h"
#include "services/WorldMapFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/NoticeInfoPictorial.h"
#include "ui/hud/menu/NoticeMain.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/EngineEventExtensions.h"

namespace {
using Data::Notice::NoticeGroupType;
using Data::Notice::NoticeInfoPictorial;
// Codes pushed to report what the player does with the book: the first when a category is opened,
// the second when the window hides.
constexpr int kOpenCategory = 0;
constexpr int kHide = 1;

// No list at all is turned into an empty one, so callers can loop without a check.
std::vector<NoticeInfoPictorial*> PictorialNotices() {
  return Data::Notice::Main::GetNoticeInfoList<NoticeInfoPictorial>(NoticeGroupType::PictorialTab)
      .value_or(std::vector<NoticeInfoPictorial*>{});
}
}  // namespace

void UIPictorialBookPanel::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // The root is kept inactive while its parts are added and gets its earlier state back at the
  // end, so a component does not come alive with half its fields unset.
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* panel = root.AddComponent<UIPictorialBookPanel>();
  engine::Transform* t = root.transform();
  UiParts::Panel(t, "Background", {1280, 720}, {0, 0}, UITheme::BlueGreyPanel(0.06f));
  panel->MainCamBackGndRawImage = UiParts::Rect(t, "MainCamBackGndRawImage", {1280, 720})->AddComponent<engine::RawImage>();
  panel->MainCamBackGndRawImage->sceneObject()->SetActive(false);
  // Start and target of the opening slide. Both stand at the same offset here, so a panel built
  // this way slides over no distance.
  panel->acMoveOriginPos = UiParts::Rect(t, "acMoveOriginPos", {1, 1}, {0, -40});
  panel->acMoveTargetPos = UiParts::Rect(t, "acMoveTargetPos", {1, 1}, {0, -40});
  engine::SceneObject* inner = UiParts::Rect(t, "PanelRoot", {1280, 640}, {0, -40});
  panel->PanelRoot = inner;
  engine::Transform* it = inner->transform();
  panel->LeftBg = UiParts::Panel(it, "LeftBg", {300, 560}, {-480, -20}, UITheme::BlueGreyPanel(0.12f))->sceneObject();
  panel->ScrollRectTabList = UIPictorialTab::Build(it);
  panel->ScrollRectIndexList = UIPictorialIndexList::Build(it, "ScrollRectIndexList");
  panel->ScrollRectMonsterIndexList = UIPictorialIndexList::Build(it, "ScrollRectMonsterIndexList");
  panel->PanelCollection = UIPictorialPanel::Build(it);
  panel->_skillListPanel = UIPictorialSkillListPanel::Build(it);
  // Names the same object as _skillListPanel: the tab handler reads its active flag here, while
  // showing and hiding go through the component.
  panel->PanelSkill = panel->_skillListPanel->sceneObject();
  engine::RichTextLabel* label = nullptr;
  panel->_acRegistAllButton = UiParts::CaptionButton(it, "RegistAllButton", {220, 56}, {500, -290},
                                                     UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                                     UITheme::kFontBody, &label);
  panel->_acRegistAllText = label;
  panel->_tooltipRect = UiParts::Rect(it, "_tooltipRect", {10, 10}, {200, 0});
  panel->eff_CollectionBoard_IconPortraitglow =
      UiParts::Panel(t, "eff_CollectionBoard_IconPortraitglow", {120, 120}, {0, 0}, UITheme::BlueGreyPanel(0.9f))
          ->sceneObject();
  // Stays hidden for good: PlayIconPortraitEffect only checks that it exists and then builds a
  // glow of its own.
  panel->eff_CollectionBoard_IconPortraitglow->SetActive(false);
  panel->_uiPictorialSelectPanel = UIPictorialSelectPanel::Build(it);
  root.SetActive(wasActive);
}

void UIPictorialBookPanel::Open() { UIContentsTopbar::PushContents<UIPictorialBookPanel>({}); }

UIPictorialBookPanel::UIPictorialBookPanel() = default;

// The reply handlers capture a plain this, so they must be removed before the panel's memory goes,
// even if it was not disabled first.
UIPictorialBookPanel::~UIPictorialBookPanel() {
  if (listening_) OnDisable();
}

// One-time setup, run from the first OnShow. Later calls return at once, so listeners are not
// added twice and the controllers live as long as the panel.
void UIPictorialBookPanel::InitControl() {
  if (_isInit) return;
  _isInit = true;
  // The listeners hold a Ref instead of this, so one that fires after the panel is gone finds
  // nothing and does nothing.
  engine::Ref<UIPictorialBookPanel> self(this);
  if (UIPictorialTab* strip = ScrollRectTabList.Get()) {
    strip->SetOnValueChangedListener([self](const std::string& tab) {
      if (UIPictorialBookPanel* panel = self.Get()) panel->OnValueChangedListenerForTab(tab);
    });
  }
  if (engine::Button* button = _acRegistAllButton.Get()) {
    EngineEventExtensions::AddListener(button, [self] {
      if (UIPictorialBookPanel* panel = self.Get()) panel->OnClickRegistAll();
    }, UISoundType::ButtonClick);
  }
  TooltipsFace::Get().HideMonsterTooltip();
  UiParts::Write(_acRegistAllText.Get(), "comn_multi_register");
  // No page has offered a register-all action yet, so the button starts hidden.
  RemoveRegistAllEvent();
  // Each controller keeps working on this panel, which owns it and hands itself over by reference.
  _ctrlEquipment = std::make_unique<ControlEquipment>(*this);
  _ctrlHousing = std::make_unique<ControlHousing>(*this);
  _ctrlMaking = std::make_unique<ControlMaking>(*this);
  _ctrlMonster = std::make_unique<ControlMonster>(*this);
  _ctrlServant = std::make_unique<ControlServant>(*this);
  if (engine::SceneObject* glow = eff_CollectionBoard_IconPortraitglow.Get()) glow->SetActive(false);
  if (UIPictorialSelectPanel* select = _uiPictorialSelectPanel.Get()) {
    // From here a category choice leads straight into ShowPanelRoot with its filter key.
    select->CollectionSelected.Add(this, &UIPictorialBookPanel::ShowPanelRoot);
  }
}

// _tooltipRect hangs under PanelRoot, which OnShow moves after starting this routine. Waiting for
// the end of the frame makes the position read here include that move.
engine::Routine UIPictorialBookPanel::PlaceMonsterTooltip() {
  co_await engine::EndOfFrame();
  if (engine::SceneObject* anchor = _tooltipRect.Get()) {
    TooltipsFace::Get().SetMonsterTooltipPosition(anchor->transform()->position());
  }
}

void UIPictorialBookPanel::OnDestroy() { TooltipsFace::Get().ReleaseMonsterTooltip(); }

// Reached from OnShow as well as through activation; listening_ keeps a second call from
// subscribing twice. Without a manager the flag stays false, so a later call tries again.
void UIPictorialBookPanel::OnEnable() {
  if (listening_) return;
  PictorialManager* manager = PictorialManager::Get();
  if (!manager) return;
  listening_ = true;
  // The tokens are kept because OnDisable needs them to remove exactly these handlers.
  listToken_ = manager->EventCollectionBookListRes.Add(
      [this](const KVNF::sc_collection_book_list_res& res) { OnCollectionBookListRes(res); });
  actionToken_ = manager->EventCollectionBookActionRes.Add(
      [this](const KVNF::sc_collection_book_action_res& res) { OnCollectionBookActionRes(res); });
  noticeToken_ = MirelNoticeManager::SubscribeNoticeInfo([this](auto*) { NoticeUpdate(); }, true);
  // A change of the common items (the reset's price item among them)
  // redraws the skill page's reset price.
  const engine::Ref<UIPictorialBookPanel> self(this);
  resourceWatch_ = ItemsFace::Get().AddUpdateResourceItemsEvent([self](int, std::int64_t) {
    if (UIPictorialBookPanel* window = self.Get()) window->UpdateResetItem();
  });
}

// Undoes OnEnable step by step. The manager may already be gone by then, in which case there is
// nothing to remove from it.
void UIPictorialBookPanel::OnDisable() {
  if (!listening_) return;
  listening_ = false;
  if (PictorialManager* manager = PictorialManager::Get()) {
    manager->EventCollectionBookListRes.Remove(listToken_);
    manager->EventCollectionBookActionRes.Remove(actionToken_);
  }
  MirelNoticeManager::UnsubscribeNoticeInfo(noticeToken_);
  if (resourceWatch_ != 0) ItemsFace::Get().RemoveUpdateResourceItemsEvent(resourceWatch_);
  // Zero stands for no watch, so the same handle is not removed a second time.
  resourceWatch_ = 0;
}

void UIPictorialBookPanel::OnShow(ShowUIContentsParam* param, const std::vector<std::any>& /*paramArray*/) {
  // Read before InitControl, which sets _isInit; afterwards the first show could no longer be told
  // from later ones.
  const bool first = !_isInit;
  InitControl();
  sceneObject()->SetActive(true);
  OnEnable();
  if (first) StartRoutine(PlaceMonsterTooltip());
  engine::SceneObject* root = PanelRoot.Get();
  engine::SceneObject* from = acMoveOriginPos.Get();
  engine::SceneObject* to = acMoveTargetPos.Get();
  // Has to happen before the animation is added below, because that takes the root's current
  // position as its starting point.
  if (root && from) root->transform()->SetPosition(from->transform()->position());
  if (param) {
    param->TitleStr = StringsFace::Text("pictorialUI_config_1");
    param->SetShowDelayEvent(MirelHelper::uiAnimShowTime + MirelHelper::uiAnimWaitShowTime, [] {});
    if (root && to) {
      param->AddShowAnimationParam(root, root->transform()->position(), to->transform()->position(),
                                   MirelHelper::uiAnimShowTime, MirelHelper::uiAnimWaitShowTime,
                                   engine::Ease::OutCubic, nullptr);
    }
  }
  if (engine::RawImage* background = MainCamBackGndRawImage.Get()) {
    InputCameraFace& camera = InputCameraFace::Get();
    // A new blurred picture is taken only when there is a game camera; the background is switched
    // on either way.
    if (camera.GameCameraPosition()) background->SetTexture(camera.CaptureBlurBackGroundImage());
    background->sceneObject()->SetActive(true);
  }
  PictorialGroupTabs::ClassifyPictorialData();
  // -1 means that no category is open, only the selector.
  _currentSelectedFilterKey = -1;
  if (UIPictorialSelectPanel* select = _uiPictorialSelectPanel.Get()) {
    select->Show();
    select->Set();
  }
  if (UIPictorialPanel* board = PanelCollection.Get()) board->Hide();
  SendOnlyGetNoticesReq();
}

// Reports the hiding and, where the world has day control, switches the focus spot light and the
// main light on.
void UIPictorialBookPanel::OnHide(ShowUIContentsParam* /*param*/) {
  PictorialManager::SendUIInteractionPushFromPictorialBook(kHide);
  WorldFace& world = WorldFace::Get();
  if (world.HasDayControl()) {
    world.EnableFocusSpotLight(true);
    if (engine::Light* light = world.MainLight()) light->sceneObject()->SetActive(true);
  }
  // Only the panel that is the current default gives that place up; another instance's is left
  // alone.
  if (GetDefault() == this) ReleaseDefault();
}

// Asks for the list in the notices-only context with zero keys. The answer arrives in
// OnCollectionBookListRes like any other list reply. Sent on opening and on each return to the
// selector.
void UIPictorialBookPanel::SendOnlyGetNoticesReq() {
  if (PictorialManager* manager = PictorialManager::Get()) {
    manager->SendPictorialBookList(PictorialManager::kContextNoticesOnly, 0, 0, 0, false);
  }
}

void UIPictorialBookPanel::ShowPanelRoot(int filterKey) {
  // The selection event may arrive while the window is being torn down.
  if (!sceneObject() || sceneObject()->IsDestroying()) return;
  // Stored before any tab is handled, since the choice of controller and of the tower layout
  // depends on it.
  _currentSelectedFilterKey = filterKey;
  if (UIPictorialSelectPanel* select = _uiPictorialSelectPanel.Get()) select->Hide();
  if (PictorialManager::Get()) PictorialManager::SendUIInteractionPushFromPictorialBook(kOpenCategory);
  TutorialsFace::Get().ShowContentsUIOpenEvent("pictorial");
  UIPictorialTab* strip = ScrollRectTabList.Get();
  if (strip) strip->Init(filterKey);
  // Both lists are emptied, so rows of the category opened before do not linger until the new page
  // fills them.
  for (UIPictorialIndexList* list : {ScrollRectIndexList.Get(), ScrollRectMonsterIndexList.Get()}) {
    if (list) list->MakeList(0, nullptr);
  }
  if (UIPictorialPanel* board = PanelCollection.Get()) board->Hide();
  ShowSkillPanel(false);
  // Runs the tab handler directly for the tab the strip has after Init, so the first page opens
  // without a press.
  if (strip) OnValueChangedListenerForTab(strip->GetSelectedTab());
  engine::Ref<UIPictorialBookPanel> self(this);
  // Gives the top bar a step of its own for this level, so that going back returns to the
  // selector.
  UIContentsTopbar::PushOnlyHideEvent<UIPictorialBookPanel>([self] {
    if (UIPictorialBookPanel* panel = self.Get()) panel->OnClickTopBarBackBtn();
  });
}

// Undoes ShowPanelRoot: the selector returns, the tabs are cleared and the key goes back to -1.
// The notices are then asked for again.
void UIPictorialBookPanel::OnClickTopBarBackBtn() {
  if (UIPictorialSelectPanel* select = _uiPictorialSelectPanel.Get()) select->Show();
  if (UIPictorialTab* strip = ScrollRectTabList.Get()) strip->ClearTabList();
  _currentSelectedFilterKey = -1;
  SendOnlyGetNoticesReq();
}

// Under the equipment filter the equipment controller takes the tab whatever its name. Otherwise
// the name decides, and a tab that is neither making nor housing gives null, so callers must
// check.
ControlEquipment* UIPictorialBookPanel::ControllerOf(const std::string& tab) {
  if (_currentSelectedFilterKey == PictorialGroupTabs::kEquipmentFilter) return _ctrlEquipment.get();
  if (tab == PictorialGroupTabs::kTabMaking) return _ctrlMaking.get();
  if (tab == PictorialGroupTabs::kTabHousing) return _ctrlHousing.get();
  return nullptr;
}

void UIPictorialBookPanel::OnValueChangedListenerForTab(const std::string& tab) {
  UIPictorialPanel* board = PanelCollection.Get();
  UIPictorialIndexList* items = ScrollRectIndexList.Get();
  UIPictorialIndexList* floors = ScrollRectMonsterIndexList.Get();
  engine::SceneObject* skill = PanelSkill.Get();
  engine::SceneObject* left = LeftBg.Get();
  // The skill tab is settled by its name alone, before the filter key is looked at; it has no
  // controller and replaces board and lists.
  if (tab == PictorialGroupTabs::kTabSkill) {
    // The skill page shown already stays as it is; the tooltips close all the same.
    if (!skill || !skill->activeSelf()) {
      if (board) board->Hide();
      if (items) items->Hide();
      if (floors) floors->Hide();
      ShowSkillPanel(true);
      if (left) left->SetActive(false);
    }
    TooltipsFace::Get().HideTwinTooltip();
    TooltipsFace::Get().HideMonsterTooltip();
    return;
  }
  // The monster category uses the floor list, every other one the item list, so exactly one of the
  // two is shown.
  const bool tower = _currentSelectedFilterKey == PictorialGroupTabs::kMonsterFilter;
  if (board) board->Show(tower);
  if (items) tower ? items->Hide() : items->Show();
  if (floors) tower ? floors->Show() : floors->Hide();
  ShowSkillPanel(false);
  if (left) left->SetActive(true);
  // Tower, servant, then the rest: Route and NoticeUpdate test in the same order, and a new kind
  // of page has to be added to all three.
  if (tower) {
    ShowTower(tab);
  } else if (IsServantTab(tab)) {
    _ctrlServant->Show(tab);
  } else if (ControlEquipment* control = ControllerOf(tab)) {
    control->Show(tab);
  }
  TooltipsFace::Get().HideTwinTooltip();
  TooltipsFace::Get().HideMonsterTooltip();
}

// The page is not shown at once but from the way point request's callback. By then the window may
// be gone, hence the Ref and the check on the controller.
void UIPictorialBookPanel::ShowTower(const std::string& tab) {
  const int towerKey = GameWorldmapInfoData::FindTTowerKey(NullableString(tab));
  engine::Ref<UIPictorialBookPanel> self(this);
  WorldMapFace::Get().SendWayPointListReq(towerKey, [self, towerKey] {
    UIPictorialBookPanel* panel = self.Get();
    if (panel && panel->_ctrlMonster) panel->_ctrlMonster->Show(towerKey);
  });
}

// Serves both list and action replies. The monster and servant controllers take the whole reply,
// the others only its group key.
template <class Reply>
void UIPictorialBookPanel::Route(const Reply& res) {
  UIPictorialTab* strip = ScrollRectTabList.Get();
  const std::string tab = strip ? strip->GetSelectedTab() : std::string();
  if (_currentSelectedFilterKey == PictorialGroupTabs::kMonsterFilter) {
    if (_ctrlMonster) _ctrlMonster->Refresh(res);
    return;
  }
  if (IsServantTab(tab)) {
    _ctrlServant->Refresh(res);
  } else if (ControlEquipment* control = ControllerOf(tab)) {
    control->Refresh(res.group_key());
  }
}

// Also vouches that the servant controller exists, so callers use it without a check of their own.
// A tab of that name under the equipment filter does not count.
bool UIPictorialBookPanel::IsServantTab(const std::string& tab) const {
  return _ctrlServant && _currentSelectedFilterKey != PictorialGroupTabs::kEquipmentFilter &&
         tab == PictorialGroupTabs::kTabServant;
}

void UIPictorialBookPanel::OnCollectionBookListRes(const KVNF::sc_collection_book_list_res& res) {
  if (sceneObject()->IsDestroying()) return;
  if (MirelNoticeManager::getDefault()) {
    // NoticeUpdate returns at once while this is false, so it is raised before the reply's notices
    // are handed over.
    bIsClientNotice = true;
    // The stored notices of the book are dropped, so the reply's set takes their place instead of
    // adding to them.
    Data::Notice::Main::RemoveNoticeByGroupType(NoticeGroupType::PictorialTab, false);
  }
  UIPictorialSelectPanel* select = _uiPictorialSelectPanel.Get();
  // A reply without progress leaves the selector's figures as they are.
  if (select && !res.progress().empty()) select->UpdatePP(res.progress());
  // NoticeUpdate only hands on the notices there are, so the old marks on tabs and categories are
  // put out first.
  if (UIPictorialTab* strip = ScrollRectTabList.Get()) strip->SetAllOffNoti();
  if (select) select->SetAllOFFNoti();
  // The page is refreshed before the notices go out, since its entries are what the marks are set
  // on.
  Route(res);
  if (MirelNoticeManager* notices = MirelNoticeManager::getDefault()) notices->SetMultiNoticePictorial(&res.notices());
  if (UIPictorialPanel* board = PanelCollection.Get()) board->SetData(res.sub_current_pp(), res.sub_total_pp());
}

void UIPictorialBookPanel::OnCollectionBookActionRes(const KVNF::sc_collection_book_action_res& res) {
  if (sceneObject()->IsDestroying()) return;
  if (UIPictorialTab* strip = ScrollRectTabList.Get()) strip->SetAllOffNoti();
  if (MirelNoticeManager::getDefault()) bIsClientNotice = true;
  // A non-zero result stops here: no page refresh, no new notices and no change on the board.
  if (res.result() != 0) return;
  Route(res);
  if (MirelNoticeManager* notices = MirelNoticeManager::getDefault()) notices->SetMultiNoticePictorial(&res.notices());
  if (UIPictorialPanel* board = PanelCollection.Get()) {
    // The action reply brings a difference, not totals as the list reply does. With 5 the board
    // gets the change and plays its effect; with 0 it gets the value but stays quiet.
    board->SetDataDiff(res.pp_diff());
    if (res.pp_diff() > 0) board->PlayEffect(kEffectLifeTime);
  }
}

// Spreads the book's notices over tabs, categories and the open page. It works only after a reply
// has raised the flag and lowers it once the page was reached, so other notice changes do not redo
// the marking.
void UIPictorialBookPanel::NoticeUpdate() {
  if (!bIsClientNotice) return;
  const std::vector<NoticeInfoPictorial*> notices = PictorialNotices();
  UIPictorialTab* strip = ScrollRectTabList.Get();
  UIPictorialSelectPanel* select = _uiPictorialSelectPanel.Get();
  for (const NoticeInfoPictorial* notice : notices) {
    if (!notice) continue;
    if (strip) strip->SetNoti(notice->Index, notice->Category);
    if (select) select->SetNoti(notice->Index, notice->Category);
  }
  const std::string tab = strip ? strip->GetSelectedTab() : std::string();
  // Without an open tab there is no page to mark. The flag stays up, so a later update can still
  // do it.
  if (tab.empty() || tab == UIPictorialTab::kEmpty) return;
  if (_currentSelectedFilterKey == PictorialGroupTabs::kMonsterFilter) {
    if (_ctrlMonster) _ctrlMonster->SetIndexListNotice(notices);
  } else if (IsServantTab(tab)) {
    _ctrlServant->SetIndexListNotice(notices);
  } else if (ControlEquipment* control = ControllerOf(tab); control && !control->SelectedTab().empty()) {
    control->SetIndexListNotice(notices);
  }
  bIsClientNotice = false;
}

// The button is visible exactly as long as there is an action behind it; an empty function hides
// it just as RemoveRegistAllEvent does.
void UIPictorialBookPanel::SetRegistAllEvent(std::function<void()> callback) {
  _registAllClickEvent = std::move(callback);
  if (engine::Button* button = _acRegistAllButton.Get()) button->sceneObject()->SetActive(_registAllClickEvent != nullptr);
}

void UIPictorialBookPanel::RemoveRegistAllEvent() {
  _registAllClickEvent = nullptr;
  if (engine::Button* button = _acRegistAllButton.Get()) button->sceneObject()->SetActive(false);
}

// Changes only whether the button can be pressed; whether it is visible depends on the callback.
void UIPictorialBookPanel::SetEnableRegistAllButton(bool enable) {
  if (engine::Button* button = _acRegistAllButton.Get()) button->SetInteractable(enable);
}

void UIPictorialBookPanel::OnClickRegistAll() {
  if (_registAllClickEvent) _registAllClickEvent();
}

bool UIPictorialBookPanel::IsShow() const { return sceneObject()->activeSelf(); }

// Returns the new glow, or null when the panel has none to go by; the board's effect plays in both
// cases. The glow is destroyed after lifeTime, so a caller must not hold on to the plain pointer
// beyond that.
engine::SceneObject* UIPictorialBookPanel::PlayIconPortraitEffect(engine::Transform* reference, float lifeTime) {
  engine::SceneObject* glow = nullptr;
  if (eff_CollectionBoard_IconPortraitglow.Get()) {
    glow = UiParts::Panel(transform(), "eff_CollectionBoard_IconPortraitglow(Clone)", {120, 120}, {0, 0},
                          UITheme::BlueGreyPanel(0.9f))
               ->sceneObject();
    // Without a reference the glow stays at the middle of the panel, where it was built.
    if (reference) glow->transform()->SetPosition(reference->position());
    glow->SetActive(true);
    engine::Object::Destroy(glow, lifeTime);
  }
  if (UIPictorialPanel* board = PanelCollection.Get()) board->PlayEffect(lifeTime);
  return glow;
}

void UIPictorialBookPanel::ShowSkillPanel(bool show) {
  UIPictorialSkillListPanel* skills = _skillListPanel.Get();
  if (!skills) return;
  if (show) {
    skills->Show();
  } else if (skills->sceneObject()->activeSelf()) {
    skills->Hide();
  }
}

void UIPictorialBookPanel::UpdateResetItem() {
  UIPictorialSkillListPanel* skills = _skillListPanel.Get();
  // A hidden page is left alone, as resource changes can arrive at any time while the window
  // listens.
  if (skills && skills->IsShow()) skills->UpdateResetItem();
}
