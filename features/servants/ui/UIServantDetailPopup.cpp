/*
 * Runs the servant detail area: a strip of tabs, the view behind each tab, and the gauges that
 * some tabs share. Building only makes and stores the parts; Show hooks the tab views to the
 * shared context and chooses the first tab, and from then on OnSelectTab decides what is visible.
 * Subscriptions live from OnEnable to OnDisable and refresh the gauges, the dots and the equipment
 * tab's lock. The tab views report back through the context's events. Hide only deactivates the
 * area, so it can be shown again.
 */
#include "features/servants/ui/UIServantDetailPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/DataSkillBasic.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/model/ServantResultCheck.h"
#include "features/servants/model/SourceServantSkillSelect.h"
#include "features/servants/model/TargetInformation.h"
#include "features/servants/model/TargetSkill.h"
#include "ui/framework/ElementOutsideClick.h"
#include "ui/framework/UiParts.h"
#include "features/servants/ui/UIViewDetailEvolution.h"
#include "features/servants/ui/UIViewDetailInformation.h"
#include "features/servants/ui/UIViewDetailSkill.h"
#include "features/servants/ui/UIViewServantDefaultInformation.h"
#include "features/servants/ui/detail/UIViewDetailItem.h"
#include "features/servants/ui/detail/UIViewEquipItems.h"
#include "features/servants/ui/detail/UIViewServantEvolution.h"
#include "features/servants/ui/detail/UIViewServantServantExperience.h"
#include "services/CraftingFace.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/ElementToggleGroup.h"
#include "ui/framework/ExtensionElementToggle.h"
#include "ui/framework/ExtensionsElementToggleGroup.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/ExtensionBehaviour.h"

namespace {
// In the order of the tab constants below and of kTabNames: Tab takes name and caption by the same
// index, so these change together.
constexpr std::array<const char*, UIServantDetailPopup::kTabs> kTabCaptions{
    "unionRanking_ui_14", "skUI_skillText", "equip_all_name", "uprank_btn_ok01"};
constexpr int kInformationTab = 0, kSkillTab = 1, kItemTab = 2, kEvolveTab = 3;
// The action-center notice of servants ready to rank up.
constexpr const char* kNoticeEvolvable = "summon_notice_evolvable";
using Core::UI::View::Element::ElementToggle;
using Core::UI::View::Element::ElementToggleGroup;

// The strip holds the tabs side by side in equal parts (one tab's name holds
// a colon, which no layout line can name). A tab is a card whose "on" face
// lights while it is chosen, under its caption.
ElementToggle* Tab(engine::SceneObject& strip, int index) {
  engine::SceneObject* tab =
      UiParts::Panel(strip.transform(), UIServantDetailPopup::kTabNames[static_cast<std::size_t>(index)], UITheme::kCard)->sceneObject();
  // The index is made a float first, as whole numbers would divide to zero. With four tabs, index
  // 1 spans 0.25 to 0.5 of the strip.
  const float left = static_cast<float>(index) / UIServantDetailPopup::kTabs;
  const float right = static_cast<float>(index + 1) / UIServantDetailPopup::kTabs;
  engine::RectLayout{{left, 0}, {right, 1}, {0.5f, 0.5f}, {0, 0}, {-6, 0}, std::nullopt}.Place(tab);
  auto* toggle = tab->AddComponent<ElementToggle>();
  // Has to come before the next line, which dereferences toggle->on.
  Core::UI::View::Element::ExtensionElementToggle::SetOnOffSceneObject(toggle);
  UITheme::Paint(*toggle->on, UITheme::kFrame);
  engine::Text* caption = UITheme::Typed(UiParts::MarkupLabel(tab->transform(), "Text"));
  engine::RectLayout::Fill().Place(caption->sceneObject());
  UiParts::SetText(caption, StringsFace::Text(kTabCaptions[static_cast<std::size_t>(index)]));
  toggle->RefreshOnOff();
  return toggle;
}

// A small dot on the tab's top right corner.
engine::SceneObject* Reddot(engine::SceneObject& tab) {
  return engine::RectLayout::At({1, 1}, {0, 0}, {14, 14}).Place(UiParts::Panel(tab.transform(), "Reddot", UITheme::kFrame)->sceneObject());
}

}  // namespace

// Builds the strip, the dots, the lock, the gauges and the two equipment views. The summary,
// information, evolution and skill views are not made here; the caller sets them, as
// BuildWithTabViews does, and a ref left empty is passed over.
UIServantDetailPopup* UIServantDetailPopup::BuildTemplate(engine::SceneObject& root, engine::SceneObject& tabStrip) {
  // The component is added before its parts exist. On an active root OnEnable may therefore run
  // with empty refs, which is why the refreshes test each ref.
  auto* host = root.AddComponent<UIServantDetailPopup>();
  engine::Ref<UIServantDetailPopup> self(host);
  auto* group = tabStrip.AddComponent<ElementToggleGroup>();
  // Show chooses the first tab itself, after the tab views are hooked, so the group must not
  // choose one on waking.
  group->selectFirstOnWake = false;
  group->SetIsSingleSelect(true);
  std::array<ElementToggle*, kTabs> tabs{};
  for (int i = 0; i < kTabs; ++i) tabs[static_cast<std::size_t>(i)] = Tab(tabStrip, i);
  group->Refresh();
  Core::UI::ExtensionsElementToggleGroup::AddOnChangeToTrue(
      group,
      [self](int index) {
        if (UIServantDetailPopup* h = self.Get()) h->OnSelectTab(index);
      },
      {EngineEventExtensions::PlainSoundPath(UISoundType::SelectTab)});
  host->_elementToggleGroupManagerTab = group;
  // Hide switches off the toggles of the groups in this list.
  host->_hideToggleGroup.emplace_back(group);
  host->_elementToggleTabItem = tabs[kItemTab];
  host->_skillReddot = Reddot(*tabs[kSkillTab]->sceneObject());
  host->_evolveReddot = Reddot(*tabs[kEvolveTab]->sceneObject());
  engine::Button* lock = UITheme::Captioned(UiParts::Button(tabs[kItemTab]->sceneObject()->transform(), "LockButton", UITheme::kButton));
  // The lock fills the whole equipment tab, so while it is shown a press lands on it and tells the
  // opening condition instead of choosing the tab.
  engine::RectLayout::Fill().Place(lock);
  UiParts::SetText(UiParts::CaptionOf(lock), "X");
  host->_buttonLockItem = lock;
  EngineEventExtensions::AddListener(lock, [] {
    TutorialsFace& tutorials = TutorialsFace::Get();
    const auto row = tutorials.FindFirstContentsMapData(kGuardianEquip);
    Data::Servant::ServantResultCheck::ShowTop(tutorials.GetOpeningConditionString(row.get()));
  }, UISoundType::ButtonClick);
  engine::SceneObject* gauges = UiParts::Rect(root.transform(), "GaugeObject");
  host->_gaugeObject = gauges;
  host->_uiViewServantRank =
      UIViewServantEvolution::BuildTemplate(*UiParts::Panel(gauges->transform(), "UIViewServantEvolution", UITheme::kField)->sceneObject());
  host->_uiViewServantLevel = UIViewServantServantExperience::BuildTemplate(
      *UiParts::Panel(gauges->transform(), "UIViewServantServantExperience", UITheme::kField)->sceneObject());
  UIViewDetailItem* items = UIViewDetailItem::BuildTemplate(*UiParts::Panel(root.transform(), "UIViewDetailItem", UITheme::kField)->sceneObject());
  // Both equipment views start hidden; OnSelectTab shows them together when their tab is chosen.
  items->sceneObject()->SetActive(false);
  host->_uiViewItems = items;
  UIViewEquipItems* worn = UIViewEquipItems::BuildTemplate(*UiParts::Rect(root.transform(), "UIViewEquipItems"));
  worn->sceneObject()->SetActive(false);
  host->_uiViewEquipItems = worn;
  return host;
}

// The four tab views are made before BuildTemplate adds the strip, the gauges and the equipment
// views, so they come earlier among the root's children. Nothing is hooked to the context yet;
// that happens in SetFusionMode or Show.
UIServantDetailPopup* UIServantDetailPopup::BuildWithTabViews(engine::SceneObject& root) {
  UIViewServantDefaultInformation* summary =
      UIViewServantDefaultInformation::BuildTemplate(*UiParts::Panel(root.transform(), "UIViewServantDefaultInformation", UITheme::kField)->sceneObject());
  UIViewDetailInformation* information =
      UIViewDetailInformation::BuildTemplate(*UiParts::Panel(root.transform(), "UIViewDetailInformation", UITheme::kField)->sceneObject());
  UIViewDetailEvolution* evolution =
      UIViewDetailEvolution::BuildTemplate(*UiParts::Panel(root.transform(), "UIViewDetailEvolution", UITheme::kField)->sceneObject());
  UIViewDetailSkill* skill = UIViewDetailSkill::BuildTemplate(*UiParts::Panel(root.transform(), "UIViewDetailSkill", UITheme::kField)->sceneObject());
  UIServantDetailPopup* host = BuildTemplate(root, *UiParts::Rect(root.transform(), "TabStrip"));
  host->_uiViewDefalutInformation = summary;
  host->_uiViewDetailInformation = information;
  host->_uiViewEvolution = evolution;
  host->_uiViewDetailSkill = skill;
  return host;
}

// Keeps one area under the parent, found by its object name. The first call builds it and sets the
// fusion mode; later calls reuse it and replace only the moving button's type and the hide
// callback.
UIServantDetailPopup* UIServantDetailPopup::OpenForFusion(engine::SceneObject& parent, int movingType,
                                                          std::function<void()> onHide) {
  engine::Transform* found = parent.transform()->Find(kObjectName);
  UIServantDetailPopup* host = found ? found->sceneObject()->GetComponent<UIServantDetailPopup>() : nullptr;
  if (!host) {
    engine::SceneObject* root = UiParts::Panel(parent.transform(), kObjectName, UITheme::kCard)->sceneObject();
    // Beside the fusion slot, so that a press on the rest of the screen
    // closes it.
    engine::RectLayout{{0.55f, 0.05f}, {0.98f, 0.95f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, std::nullopt}.Place(root);
    host = BuildWithTabViews(*root);
    host->SetFusionMode();
  }
  host->SetMovingBtnType(movingType);
  // Replaces the callback of the previous opening, so a caller that passes none also drops the old
  // one.
  host->OnHideEvent = std::move(onHide);
  host->Show();
  return host;
}

// Tells whether a press that has just begun lies outside the panel. A null panel counts as outside
// even without a press; an inactive panel does not. A panel whose transform is no RectTransform
// has no area to test, so a press anywhere counts as outside.
bool UIServantDetailPopup::OnClickOutside(engine::SceneObject* panel) {
  if (!panel) return true;
  // The mouse button or the first touch: on the phone a tap beside the
  // area closes it as a click does.
  engine::Vector2 at;
  if (!Core::UI::View::Element::ElementOutsideClick::PressBegan(at) || !panel->activeSelf()) return false;
  const auto* frame = dynamic_cast<const engine::RectTransform*>(panel->transform());
  if (!frame) return true;
  return !engine::RectTransformUtility::RectangleContainsScreenPoint(frame, at);
}

// Finds the object name of the tab the group knows by this index; empty when the group, the record
// or its toggle is missing. OnSelectTab compares names and not indexes, so the views stay with the
// right tabs even if the group numbers them in another order.
std::string UIServantDetailPopup::TabName(int index) const {
  const ElementToggleGroup* group = _elementToggleGroupManagerTab.Get();
  if (!group) return {};
  for (const auto& record : group->TogglesData()) {
    if (record->Index != index) continue;
    const ElementToggle* toggle = record->Toggle.Get();
    return toggle ? toggle->sceneObject()->name() : std::string();
  }
  return {};
}

// The three subscriptions hold a Ref to the area, so a late call finds nothing to refresh once it
// is gone. Their tokens are kept for OnDisable.
void UIServantDetailPopup::OnEnable() {
  engine::Ref<UIServantDetailPopup> self(this);
  _noticeToken = HudFace::Get().SubscribeNoticeInfo(
      [self] {
        if (UIServantDetailPopup* h = self.Get()) h->RefreshReddot();
      },
      true);
  _informationToken = Data::Servant::TargetInformation::Subscribe(
      [self](Data::Servant::TargetInformation& target) {
        if (UIServantDetailPopup* h = self.Get()) h->Refresh(target);
      },
      true);
  // Sets the tab and its lock at once, without waiting for the listener's first call.
  RefreshContentsMap();
  _contentsToken = TutorialsFace::Get().AddContentsMapConditionListener([self] {
    if (UIServantDetailPopup* h = self.Get()) h->RefreshContentsMap();
  });
}

void UIServantDetailPopup::OnDisable() {
  if (_informationToken) Data::Servant::TargetInformation::Unsubscribe(_informationToken);
  // Each token is cleared after use, so a second disable has nothing left to unsubscribe and the
  // next enable starts afresh.
  _informationToken = {};
  if (_noticeToken) HudFace::Get().UnsubscribeNoticeInfo(_noticeToken);
  _noticeToken = 0;
  if (_contentsToken) TutorialsFace::Get().RemoveContentsMapConditionListener(_contentsToken);
  _contentsToken = 0;
}

void UIServantDetailPopup::Update() {
  // SetFusionMode turns the outside click on; without it this update does nothing.
  if (!_isClickOutside || !sceneObject()->activeInHierarchy()) return;
  // While such a tutorial plays, a press elsewhere on the screen leaves the area open.
  if (TutorialsFace::Get().IsPlayingNormal()) return;
  if (OnClickOutside(sceneObject())) Hide();
}

// The tab's interactable state and the lock are two sides of one condition and must change
// together: open content frees the tab and hides the lock, closed content does the reverse.
void UIServantDetailPopup::RefreshContentsMap() {
  const bool open = TutorialsFace::Get().IsOpenContents(kGuardianEquip);
  if (ElementToggle* tab = _elementToggleTabItem.Get()) tab->Interactable = open;
  if (engine::Button* lock = _buttonLockItem.Get()) lock->sceneObject()->SetActive(!open);
}

// Called once by OpenForFusion, after the tab views are set; a view set later would miss its
// fusion settings.
void UIServantDetailPopup::SetFusionMode() {
  if (UIViewServantDefaultInformation* summary = _uiViewDefalutInformation.Get()) {
    summary->SetShowType(ServantDetailUIShowType::FUSION);
  }
  if (UIViewServantEvolution* rank = _uiViewServantRank.Get()) rank->_showType = ServantDetailUIShowType::FUSION;
  if (UIViewDetailInformation* view = _uiViewDetailInformation.Get()) {
    view->SetIsHideButtonUsingExperienceItem(true);
    view->SetIsHideButtonUsingMovingItem(false);
    view->SetContext(_context);
  }
  // The moving button's press reaches the area only in the fusion screen.
  _context->MovingItemPressed.Remove(this, &UIServantDetailPopup::OnMovingItemClick);
  // Removed first and then added, so that running the mode again still leaves a single handler and
  // one press moves the servant once.
  _context->MovingItemPressed.Add(this, &UIServantDetailPopup::OnMovingItemClick);
  _isClickOutside = true;
}

// Moving in needs a selected servant and the crafting side's consent; if either is missing, the
// area stays open. After a successful move in, a move out or any other action it hides.
void UIServantDetailPopup::OnMovingItemClick(int action) {
  if (action == kMoveIn) {
    const auto servant = Data::Servant::Main::SelectServant();
    if (!servant || !CraftingFace::Get().OnAttachServantItem(servant->ActorKey)) return;
  } else if (action == kMoveOut) {
    CraftingFace::Get().OnDeattachServantFusionTime();
  }
  Hide();
}

void UIServantDetailPopup::SetMovingBtnType(int type) {
  UIViewDetailInformation* view = _uiViewDetailInformation.Get();
  if (!view) return;
  // The view keeps the type for its button; it comes back as the action of OnMovingItemClick, so
  // caption and effect follow from the same value.
  view->MovingItemClickActionType = type;
  // Any type other than kMoveIn gets the removal caption.
  view->SetMovingButtonItemTitleText(StringsFace::Text(type == kMoveIn ? "comn_move" : "invenUI_btn_removal"));
}

// Runs on every Show. The views receive the context each time, but the area adds its own handlers
// only once; without the flag a second opening would handle each event twice.
void UIServantDetailPopup::HookTabViews() {
  if (UIViewDetailEvolution* evolve = _uiViewEvolution.Get()) evolve->SetContext(_context);
  if (UIViewDetailInformation* view = _uiViewDetailInformation.Get()) view->SetContext(_context);
  if (_observesContext) return;
  _observesContext = true;
  _context->RankUpReceived.Add(this, &UIServantDetailPopup::OnRankUpReceived);
  _context->FoodCountChanged.Add(this, &UIServantDetailPopup::OnFoodCountChanged);
  _context->LevelupModeChanged.Add(this, &UIServantDetailPopup::OnLevelupModeChanged);
}

// A rank-up answer changes the servants the fusion window lists.
void UIServantDetailPopup::OnRankUpReceived() { CraftingFace::Get().RefreshServantInventory(); }

// Carries the food preview from the information tab to the experience gauge; the two do not know
// each other.
void UIServantDetailPopup::OnFoodCountChanged(int food, int count) {
  if (UIViewServantServantExperience* level = _uiViewServantLevel.Get()) level->OnChangeFoodCount(food, count);
}

// The rank gauge gives way while food is being chosen and comes back when the mode ends.
void UIServantDetailPopup::OnLevelupModeChanged(bool on) {
  if (UIViewServantEvolution* rank = _uiViewServantRank.Get()) rank->sceneObject()->SetActive(!on);
  if (UIViewServantServantExperience* level = _uiViewServantLevel.Get()) level->OnLevelupMode(on);
}

// The context is hooked before the object is activated, so what the views announce on waking
// already reaches the area.
void UIServantDetailPopup::Show() {
  HookTabViews();
  sceneObject()->SetActive(true);
  if (ElementToggleGroup* group = _elementToggleGroupManagerTab.Get()) group->SetToggle(0, true, false);
  // Called directly, so the first tab's views are filled whether or not setting the toggle reports
  // a change.
  OnSelectTab(0);
}

void UIServantDetailPopup::Hide() {
  for (const auto& ref : _hideToggleGroup) {
    ElementToggleGroup* group = ref.Get();
    if (!group) continue;
    for (const auto& record : group->TogglesData()) record->Set(false, true);
  }
  // The callback runs while the area is still active, and it is kept: hiding again calls it again
  // until the next opening replaces it.
  if (OnHideEvent) OnHideEvent();
  sceneObject()->SetActive(false);
}

// Shows the chosen tab's view, hides the others and refreshes what is shown. It is also the way to
// redraw the current tab, so it must stay repeatable with the same index.
void UIServantDetailPopup::OnSelectTab(int index) {
  // Listeners are told before _selectedTab changes, so during this call the field still holds the
  // previous tab.
  TabSelected.Invoke(index);
  _selectedTab = index;
  const std::string name = TabName(index);
  const bool information = name == kTabNames[kInformationTab];
  const bool evolve = name == kTabNames[kEvolveTab];
  const bool skill = name == kTabNames[kSkillTab];
  const bool item = name == kTabNames[kItemTab];
  if (UIViewDetailInformation* view = _uiViewDetailInformation.Get()) {
    view->sceneObject()->SetActive(information);
    if (information) view->Refresh();
  }
  if (UIViewDetailSkill* view = _uiViewDetailSkill.Get()) {
    // The skill is selected before its view is activated, so the view does not wake on a skill of
    // the servant shown earlier.
    if (skill) SelectFirstSkill();
    view->sceneObject()->SetActive(skill);
  }
  if (UIViewDetailEvolution* view = _uiViewEvolution.Get()) {
    view->sceneObject()->SetActive(evolve);
    if (evolve) {
      view->Set(Data::Servant::Main::SelectServant());
      // Opening the rank-up tab is what closes this notice; the other tabs leave it alone.
      HudFace::Get().CloseNoticeAtLastTime(kNoticeEvolvable);
    }
  }
  const auto servant = Data::Servant::Main::SelectServant();
  if (UIViewDetailItem* view = _uiViewItems.Get()) {
    view->sceneObject()->SetActive(item);
    if (item) view->Set(servant);
  }
  if (UIViewEquipItems* view = _uiViewEquipItems.Get()) {
    view->sceneObject()->SetActive(item);
    if (item) view->Set(servant);
  }
  ShowTabParts(information, evolve);
  // Choosing a tab hands the group's toggles their interactable state anew;
  // the equipment tab keeps following its content.
  RefreshContentsMap();
}

// The information tab shows the summary, the rank gauge and the experience gauge; the rank-up tab
// shows the same without the experience gauge; the skill and equipment tabs show none of them.
// Choosing one of the first two also brings back a rank gauge that the food mode had hidden.
void UIServantDetailPopup::ShowTabParts(bool information, bool evolve) {
  const bool gauges = information || evolve;
  if (engine::SceneObject* object = _gaugeObject.Get()) object->SetActive(gauges);
  if (UIViewServantDefaultInformation* view = _uiViewDefalutInformation.Get()) {
    view->sceneObject()->SetActive(gauges);
    if (gauges) view->Refresh();
  }
  if (UIViewServantEvolution* rank = _uiViewServantRank.Get()) {
    rank->sceneObject()->SetActive(gauges);
    if (gauges) rank->Refesh();
  }
  if (UIViewServantServantExperience* level = _uiViewServantLevel.Get()) {
    level->sceneObject()->SetActive(information);
    if (information) level->Refresh();
  }
}

// Makes sure that the selected skill belongs to the selected servant. A skill of this servant that
// is already in view is kept, so coming back to the tab does not lose the player's choice;
// otherwise the first basic skill is taken. A servant without skills leaves the selection as it
// was.
void UIServantDetailPopup::SelectFirstSkill() {
  const auto servant = Data::Servant::Main::SelectServant();
  if (!servant) return;
  const Data::Skill::TargetSkill* skills = Data::Skill::TargetSkill::Get();
  if (skills && skills->ViewSkill && skills->ViewSkill->ActorKey == servant->ActorKey) return;
  const auto& basics = Data::Servant::Main::GetSkillsByActorKey(servant->ActorKey);
  if (!basics.empty() && basics.front()) {
    Data::Servant::SourceServantSkillSelect::Run(servant->ActorKey, basics.front()->SkillKey);
  }
}

void UIServantDetailPopup::Refresh() {
  // Negative until a tab has been chosen: there is nothing to redraw yet.
  if (_selectedTab < 0) return;
  // Goes the full way of a choice, so TabSelected is announced again for the same tab.
  OnSelectTab(_selectedTab);
  RefreshReddot();
}

// Answers a change of the selected servant. The summary and the gauges are refreshed at once, the
// information view and the dots on the next frame; the target itself is not read here.
void UIServantDetailPopup::Refresh(Data::Servant::TargetInformation& /*target*/) {
  if (UIViewServantDefaultInformation* view = _uiViewDefalutInformation.Get()) view->Refresh();
  if (UIViewServantServantExperience* level = _uiViewServantLevel.Get()) level->Refresh();
  if (UIViewServantEvolution* rank = _uiViewServantRank.Get()) rank->Refesh();
  engine::Ref<UIServantDetailPopup> self(this);
  // The area may be destroyed before the next frame comes, so the Ref is asked again inside.
  Core::ExtensionBehaviour::RunNextFrame(this, [self] {
    UIServantDetailPopup* h = self.Get();
    if (!h) return;
    if (UIViewDetailInformation* view = h->_uiViewDetailInformation.Get()) view->Refresh();
    h->RefreshReddot();
  });
}

void UIServantDetailPopup::RefreshReddot() {
  const auto servant = Data::Servant::Main::SelectServant();
  // With no servant selected the dots keep their last state.
  if (!servant) return;
  HudFace& hud = HudFace::Get();
  bool skill = false;
  for (const std::int32_t key : servant->SkillKeys()) {
    // For actor key 40002 and skill key 7 the notice asked for is
    // "summon_notice_skill_lvup#40002#7". The first skill with a notice settles the dot, so the
    // rest are not asked.
    if (!hud.GetNoticeState(CompositeFormat::Format("summon_notice_skill_lvup#{0}#{1}", {servant->ActorKey, key}))) continue;
    skill = true;
    break;
  }
  if (engine::SceneObject* dot = _skillReddot.Get()) dot->SetActive(skill);
  if (engine::SceneObject* dot = _evolveReddot.Get()) {
    // This notice carries the servant's key, as in "summon_notice_evolvable#40002", while the one
    // closed in OnSelectTab is the general name without a key.
    dot->SetActive(hud.GetNoticeState(CompositeFormat::Format("summon_notice_evolvable#{0}", {servant->ActorKey})));
  }
}
