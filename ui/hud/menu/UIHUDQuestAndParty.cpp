#include "ui/hud/menu/UIHUDQuestAndParty.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "services/HudFace.h"
#include "services/QuestsFace.h"
#include "services/SettingsFace.h"
#include "ui/framework/ElementCopyLayout.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/tween/TweenerMoveUI.h"
#include "util/EngineEventExtensions.h"

namespace UI::HUD::QuestAndParty {

namespace {

engine::Button* Tab(const std::string& name, engine::Transform* parent, engine::Ref<engine::SceneObject>& on,
                    engine::Ref<engine::SceneObject>& off) {
  engine::SceneObject* tab = UiParts::Rect(parent, name, {120, 50});
  tab->AddComponent<engine::Image>();
  on = UiParts::Rect(tab->transform(), "On", {120, 50});
  off = UiParts::Rect(tab->transform(), "Off", {120, 50});
  return tab->AddComponent<engine::Button>();
}

void Show(const engine::Ref<engine::SceneObject>& object, bool value) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(value);
}

// A tap on the selected tab toggles the section between its large and
// small modes; a newly selected section shows large; ForceMaxShow stays.
int NextShowMode(int mode, bool sameTab) {
  if (!sameTab) return QuestsFace::kQuestHudMaxShow;
  if (mode == QuestsFace::kQuestHudMaxShow) return QuestsFace::kQuestHudMinShow;
  if (mode == QuestsFace::kQuestHudMinShow) return QuestsFace::kQuestHudMaxShow;
  return mode;
}

}  // namespace

void UIHUDQuestAndParty::BuildTemplate(engine::SceneObject& root) {
  engine::RectTransform* rect = engine::RectTransform::Of(&root);
  if (rect) rect->SetSizeDelta({320, 400});
  auto* view = root.AddComponent<UIHUDQuestAndParty>();
  engine::SceneObject* tabs = UiParts::Rect(root.transform(), "TabRoot", {280, 50});
  view->_tabRoot = tabs;
  view->_questTabButton = Tab("QuestTab", tabs->transform(), view->_questTabOn, view->_questTabOff);
  view->_partyTabButton = Tab("PartyTab", tabs->transform(), view->_partyTabOn, view->_partyTabOff);
  engine::RectTransform::Of(view->_questTabButton->sceneObject())->SetAnchoredPosition({-70, 0});
  engine::RectTransform::Of(view->_partyTabButton->sceneObject())->SetAnchoredPosition({70, 0});
  engine::RectTransform::Of(tabs)->SetAnchoredPosition({0, 175});
  // The quest HUD and the party list take turns in the block; the place
  // covers the whole block, so that their own templates place them as they
  // would on the HUD layer.
  view->_sectionRoot = engine::RectLayout::Fill().Place(UiParts::Rect(root.transform(), "Sections"));
  // The arrow at the outer end of the tab line.
  view->_arrows.emplace_back(
      engine::RectTransform::Of(UiParts::Rect(root.transform(), "Arrow", {20, 30}, {150, 175})));
  view->_tweenMove = root.AddComponent<TweenerMoveUI>();
  view->_tweenMove->isAutoPlay_ = false;
  view->_tweenMove->repeat_ = 1;
  view->_tweenMove->SetEnabled(false);
}

void UIHUDQuestAndParty::Awake() {
  engine::Ref<UIHUDQuestAndParty> self(this);
  auto tabAction = [self](int index) {
    return [self, index] {
      if (self && self->_isTabInteractable) self->SetSelectTab(index, false);
    };
  };
  EngineEventExtensions::AddListener(_questTabButton.Get(), tabAction(kQuestTab), UISoundType::SelectTab);
  EngineEventExtensions::AddListener(_partyTabButton.Get(), tabAction(kPartyTab), UISoundType::SelectTab);
  // The sections live in the block, so that its slide, its hiding and its
  // hosting by another panel carry them along.
  if (engine::SceneObject* sections = _sectionRoot.Get()) {
    QuestsFace::Get().PlaceQuestHud(*sections->transform());
    HudFace::Get().PlacePartyList(*sections->transform());
  }
  SelectTab(kQuestTab, false, false);
  HudFace::Get().SetOnAddedPartyMember([self] {
    if (self) self->SetSelectTab(kPartyTab, true);
  });
}

void UIHUDQuestAndParty::Start() {
  SetLayout(SettingsFace::Get().Layout());
  QuestsFace::Get().OnUpdateQuests();
}

UIHUDQuestAndParty* UIHUDQuestAndParty::SetSelectTab(int index, bool isOnlyChangeTab) {
  return SelectTab(index, isOnlyChangeTab, true);
}

// While the block is being made its sections have not started yet: the
// first selection shows them without touching their sizes.
UIHUDQuestAndParty* UIHUDQuestAndParty::SelectTab(int index, bool isOnlyChangeTab, bool sectionsStarted) {
  if (isOnlyChangeTab && index == _currentTab) return this;
  const bool sameTab = index == _currentTab;
  QuestsFace& quests = QuestsFace::Get();
  quests.SetQuestHudActive(index == kQuestTab);
  Show(_questTabOn, index == kQuestTab);
  Show(_questTabOff, index != kQuestTab);
  _isOriginActiveQuestState = index == kQuestTab;
  if (sectionsStarted && quests.IsQuestHudActive()) quests.SetQuestHudShowMode(NextShowMode(quests.QuestHudShowMode(), sameTab));
  HudFace& hud = HudFace::Get();
  hud.SetPartyListActive(index == kPartyTab);
  Show(_partyTabOn, index == kPartyTab);
  Show(_partyTabOff, index != kPartyTab);
  _isOriginActivePartyState = index == kPartyTab;
  if (sectionsStarted && hud.IsPartyListActive()) hud.SetPartyListShowMode(NextShowMode(hud.PartyListShowMode(), sameTab));
  _currentTab = index;
  return this;
}

// The show position is read only while the block is not slid out: a layout
// change during a slide-out keeps the block's way back.
void UIHUDQuestAndParty::SetLayout(int index) {
  if (auto* copy = _copyLayout.Get()) copy->SetLayoutByResourceIndex(index);
  QuestsFace::Get().SetQuestHudLayout(index);
  HudFace::Get().SetPartyListLayout(index);
  for (const auto& arrow : _arrows) {
    if (!arrow) continue;
    engine::Vector3 scale = arrow->localScale();
    scale.x = index == 0 ? -1.0f : 1.0f;
    arrow->SetLocalScale(scale);
  }
  if (index != 0 && index != 1) return;
  engine::RectTransform* rect = engine::RectTransform::Of(sceneObject());
  if (!rect) return;
  const engine::Vector2 at = rect->anchoredPosition();
  if (_showState != kHidden) _showPosition = {at.x, at.y, 0.0f};
  const float width = rect->rect().width;
  _hidePosition = index == 0 ? engine::Vector3{-width, _showPosition.y, 0.0f}
                             : engine::Vector3{_showPosition.x + width, _showPosition.y, 0.0f};
  if (_showState == kHidden) rect->SetAnchoredPosition({_hidePosition.x, _hidePosition.y});
}

void UIHUDQuestAndParty::RefreshQuest() { QuestsFace::Get().OnUpdateQuests(); }

void UIHUDQuestAndParty::SetHUDHide() {
  Show(_tabRoot, false);
  HudFace::Get().SetPartyListActive(false);
  QuestsFace::Get().SetQuestHudActive(false);
}

void UIHUDQuestAndParty::SetHUDHideRevert() {
  Show(_tabRoot, true);
  HudFace::Get().SetPartyListActive(_isOriginActivePartyState);
  QuestsFace::Get().SetQuestHudActive(_isOriginActiveQuestState);
}

void UIHUDQuestAndParty::SetEnterBossRoom(bool isEnter) {
  if (isEnter) {
    if (!_isTabInteractable) return;
    _saveTab = _currentTab;
    _isTabInteractable = false;
    SetSelectTab(kPartyTab, true);
    return;
  }
  if (_isTabInteractable) return;
  _isTabInteractable = true;
  SetSelectTab(_saveTab, true);
}

void UIHUDQuestAndParty::HideAnimationPlay(float duration, TweenerType tweenType) {
  if (_showState == kHidden) return;
  Slide(kHidden, _showPosition, _hidePosition, duration, tweenType);
}

void UIHUDQuestAndParty::ShowAnimationPlay(float duration, TweenerType tweenType) {
  if (_showState == kShown) return;
  Slide(kShown, _hidePosition, _showPosition, duration, tweenType);
}

void UIHUDQuestAndParty::Slide(int state, const engine::Vector3& from, const engine::Vector3& to, float duration,
                               TweenerType tweenType) {
  _showState = state;
  TweenerMoveUI* tween = _tweenMove.Get();
  if (!tween) return;
  tween->from_ = from;
  tween->to_ = to;
  tween->duration_ = duration;
  tween->easingType_ = tweenType;
  // Started here with its finish action rather than by its own enabling.
  tween->isAutoPlay_ = false;
  tween->SetEnabled(true);
  engine::Ref<TweenerMoveUI> ref(tween);
  tween->OnStart(nullptr, [ref] {
    if (ref) ref->SetEnabled(false);
  });
}

}  // namespace UI::HUD::QuestAndParty
