/*
 * Runs the ranking window: a strip of category tabs at the side and a list body that shows the
 * selected category. OnShow turns the rank key asked for into a tab, falls back to the first tab
 * if that category is closed, and forces the tab on; OnChangeCatagoryTab then passes the category
 * and the key to the body. _selectedIndex stops repeated selections and is reset at each opening,
 * while the asked key serves a single selection. OnHide hides the body and clears the ranking
 * manager's callbacks and list.
 */
#include "features/rankings/ui/UIRankingPanel.h"

#include <algorithm>
#include <string>

#include "core/MirelHelper.h"
#include "data/rows/GameContentsMapData.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "features/rankings/model/RankingManager.h"
#include "features/rankings/ui/UIRankingBuffTooltipPopup.h"
#include "features/rankings/ui/UIRankingList.h"
#include "features/rankings/ui/UIRankingRewardInfoPopup.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/EngineEventExtensions.h"

namespace {

// The rank key the opener asked for: the second argument, when there is
// one and it is a number.
int AskedRankKey(const std::vector<std::any>& arguments) {
  if (arguments.size() < 2) return 0;
  // The cast matches exact types, so a number stored as int or 64-bit integer is found, while any
  // other type counts as no request. The result 0 stands for none, as OnShow looks up positive
  // keys only.
  if (const int* key = std::any_cast<int>(&arguments[1])) return *key;
  if (const std::int64_t* key = std::any_cast<std::int64_t>(&arguments[1])) return static_cast<int>(*key);
  return 0;
}

}  // namespace

void UIRankingPanel::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // The root stays inactive until the members are filled, then returns to the state it came with.
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* panel = root.AddComponent<UIRankingPanel>();
  engine::Transform* t = root.transform();
  engine::SceneObject* background = UiParts::Rect(t, "_backgroundImage", {1280, 720}, {0, 0});
  panel->_backgroundImage = background->AddComponent<engine::RawImage>();
  UiParts::Show(background, false);
  panel->_blackBackdrop = UiParts::Panel(t, "_blackBackdrop", {1280, 720}, {0, 0}, engine::Color(0, 0, 0, 0));
  engine::SceneObject* body = UiParts::Rect(t, "_root", {1280, 720}, {0, 0});
  panel->_root = body;
  // These two empty objects mark the ends of the opening slide in ShowAnimation: the body starts
  // 60 below its resting place and moves up to it. They lie beside the body, not inside it, so
  // they stay put while it moves.
  panel->_moveOriginPos = UiParts::Rect(t, "_moveOriginPos", {1, 1}, {0, -60});
  panel->_moveTargetPos = UiParts::Rect(t, "_moveTargetPos", {1, 1}, {0, 0});
  engine::Transform* r = body->transform();
  UiParts::Panel(r, "_background", {1280, 720}, {0, 0}, UITheme::VioletPanel(0.96f));
  engine::SceneObject* strip = UiParts::Panel(r, "_categoryStrip", {220, 620}, {-520, -20}, UITheme::VioletPanel(0.8f))
                                   ->sceneObject();
  panel->_categoryStrip = strip;
  UICatagoryTabStrip::Build(*strip, UICatagoryTabStrip::Numbered("_category", kCategorySlots),
                            {.size = engine::Vector2{200, 54}, .first = engine::Vector2{0, 280}, .step = {0, -60}});
  // Above the tabs: a closed category's condition button covers its tab.
  for (int i = 0; i < kCategorySlots; ++i) {
    const std::string name = "_openCondition" + std::to_string(i);
    // Repeats the tab strip's first position and step, so slot 0 lies at 280 and slot 2 at 160,
    // each over its tab. A change to the strip's layout above has to be made here too.
    const engine::Vector2 at{0, 280.0f - 60 * static_cast<float>(i)};
    engine::SceneObject* cover = UiParts::Rect(strip->transform(), name, {200, 54}, at);
    cover->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0.35f));
    panel->_openConditionButtons.emplace_back(cover->AddComponent<engine::Button>());
    engine::SceneObject* lock =
        UiParts::Panel(strip->transform(), "_lockIcon" + std::to_string(i), {28, 28}, {80, at.y}, UITheme::kWineButton)
            ->sceneObject();
    // Locks and condition buttons are added in the same order, one of each per slot;
    // SetContentsOpenCondition pairs them by that index.
    panel->_lockIcons.emplace_back(lock);
    UiParts::Show(cover, false);
    UiParts::Show(lock, false);
  }
  panel->_categoryTab = strip->AddComponent<UICatagoryTab>();
  panel->_body = UIRankingList::Build(r);
  panel->_rewardInfoPopup = UIRankingRewardInfoPopup::Build(r, panel);
  panel->_buffTooltip = UIRankingBuffTooltipPopup::Build(r);
  root.SetActive(wasActive);
}

bool UIRankingPanel::IsShow() const { return sceneObject() && sceneObject()->activeSelf(); }

std::vector<engine::Toggle*> UIRankingPanel::CategoryTabs() const {
  std::vector<engine::Toggle*> toggles;
  const UICatagoryTab* tabs = _categoryTab.Get();
  const int count = static_cast<int>(GameRankingCategoryData::GetCache().size());
  // Stops at the smaller of the category count and the tab count. A missing item is added as null
  // rather than skipped, so a position in the result is still the category's index.
  for (int i = 0; tabs && i < std::min(count, tabs->GetTabCount()); ++i) {
    const UICatagoryTabItem* item = tabs->TabItem(i);
    toggles.push_back(item ? item->toggle.Get() : nullptr);
  }
  return toggles;
}

// The tab row gets one caption per category; its change selects the
// category. No tab is switched on before the opening chooses one.
void UIRankingPanel::InitCategories() {
  // OnShow calls this at each opening; the flag keeps the captions and the change event from being
  // set up again.
  if (_isInit) return;
  _isInit = true;
  UICatagoryTab* tabs = _categoryTab.Get();
  if (!tabs) return;
  // A null row still gets an empty caption. Leaving it out would shift the later tabs against the
  // category list, which OnChangeCatagoryTab reads by tab index.
  std::vector<std::string> keys;
  for (const GameRankingCategoryData::ConstPtr& row : GameRankingCategoryData::GetCache())
    keys.push_back(row ? row->categoryNameKey.str() : std::string());
  engine::Ref<UIRankingPanel> self(this);
  tabs->SetTabNamesKey(std::move(keys))
      ->SetValueChangedEvent([self](int index) {
        if (UIRankingPanel* panel = self.Get()) panel->OnChangeCatagoryTab(index);
      })
      ->SetStartToggleOnWithoutNotify(true)
      ->Apply();
}

// A category without a content type has no condition; else it is open
// when its content has no unlock row or that row is open. A closed one's
// condition button (over its tab) tells its opening condition.
bool UIRankingPanel::SetContentsOpenCondition(int index) {
  const GameRankingCategoryData::ConstList& categories = GameRankingCategoryData::GetCache();
  TutorialsFace& tutorials = TutorialsFace::Get();
  // Updates the covers of all slots, but returns the state of the slot asked about. An index that
  // matches no slot leaves this true, which is why OnShow checks the range separately.
  bool result = true;
  const int slots = static_cast<int>(_openConditionButtons.size());
  for (int i = 0; i < slots; ++i) {
    engine::Button* button = _openConditionButtons[static_cast<std::size_t>(i)].Get();
    engine::SceneObject* lock = i < static_cast<int>(_lockIcons.size()) ? _lockIcons[static_cast<std::size_t>(i)].Get()
                                                                        : nullptr;
    const GameRankingCategoryData::ConstPtr row =
        i < static_cast<int>(categories.size()) ? categories[static_cast<std::size_t>(i)] : nullptr;
    bool open = true;
    std::string condition;
    // A slot beyond the last category has no row and also enters this block, but its map stays
    // null, so it counts as open and its cover and lock are hidden.
    if (!(row && row->contentMapType.str().empty())) {
      const std::shared_ptr<GameContentsMapData> map =
          row ? tutorials.FindFirstContentMapDataByContentType(row->contentMapType.str()) : nullptr;
      open = !map || tutorials.IsOpenContentsMapData(map.get());
      if (!open) condition = tutorials.GetOpeningConditionString(map.get());
      // The listener is replaced rather than added, because this runs at each opening and a click
      // should show one message with the current condition. The text is captured by value and so
      // outlives the loop.
      EngineEventExtensions::ReplaceListener(
          button, [condition] { HudFace::Get().OpenTopMessage(condition, 3.0f, 100); }, UISoundType::ButtonClick);
    }
    UiParts::Show(button, !open);
    UiParts::Show(lock, !open);
    if (i == index) result = open;
  }
  return result;
}

void UIRankingPanel::OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) {
  InitCategories();
  _initTabIndex = 0;
  _initRankKeyType = AskedRankKey(paramArray);
  std::shared_ptr<GameRankKeyInfoData> asked;
  // The lookup fills in the key's info, whose _index is used as the position of its category's
  // tab. Without a match the window opens on the first tab.
  if (_initRankKeyType > 0 && GameRankingCategoryData::FindByRankKeyInfo(_initRankKeyType, asked) && asked) {
    _initTabIndex = asked->_index;
  }
  if (sceneObject()) sceneObject()->SetActive(true);
  ShowBlurredBackground();
  const std::string title = StringsFace::Text("unionRanking_ui_01");
  if (param) param->TitleStr = title;
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->SetTitle(title);
  const int count = static_cast<int>(GameRankingCategoryData::GetCache().size());
  // A closed category or an index outside the list falls back to tab 0. With five categories, for
  // example, an index of 5 is already out of range.
  if (!SetContentsOpenCondition(_initTabIndex) || _initTabIndex < 0 || _initTabIndex >= count) _initTabIndex = 0;
  // Reset before the tab is switched on; otherwise reopening on the category shown last would
  // count as a repeat in OnChangeCatagoryTab and the body would not be filled.
  _selectedIndex = -1;
  // The tab is switched on with a forced update: the category shows even
  // when its tab was on already.
  if (UICatagoryTab* tabs = _categoryTab.Get()) tabs->SetToggleOn(_initTabIndex, true);
  // Still -1 means the switch did not reach OnChangeCatagoryTab, as when there is no tab row, so
  // the category is selected directly.
  if (_selectedIndex < 0) OnChangeCatagoryTab(_initTabIndex);
  // Popups left open by an earlier visit are closed, so the window starts with its list alone.
  if (UIRankingRewardInfoPopup* popup = _rewardInfoPopup.Get()) popup->Hide();
  if (UIRankingBuffTooltipPopup* tooltip = _buffTooltip.Get()) tooltip->Hide();
}

// With a game camera, a blurred picture of the field lies behind the window.
void UIRankingPanel::ShowBlurredBackground() {
  engine::RawImage* background = _backgroundImage.Get();
  if (!background) return;
  InputCameraFace& camera = InputCameraFace::Get();
  // Without a game camera the image keeps the texture it had, and it is shown in both cases.
  if (camera.GameCameraPosition()) background->SetTexture(camera.CaptureBlurBackGroundImage());
  UiParts::Show(background, true);
}

void UIRankingPanel::ShowAnimation() {
  engine::SceneObject* root = _root.Get();
  engine::SceneObject* from = _moveOriginPos.Get();
  engine::SceneObject* to = _moveTargetPos.Get();
  if (root && from && to) {
    engine::Transform* t = root->transform();
    // A slide still running from an earlier opening is stopped first, or two tweens would move the
    // body at once.
    engine::Tween::Cancel(t);
    t->SetPosition(from->transform()->position());
    // The tween works in the parent's local space while the marker gives a world position, so the
    // target is converted first. Without a parent the two spaces are the same.
    engine::Vector3 target = t->parent() ? t->parent()->InverseTransformPoint(to->transform()->position())
                                         : to->transform()->position();
    target.z = 0;
    engine::Tween::MoveLocal(t, target, MirelHelper::uiAnimShowTime)
        .SetDelay(MirelHelper::uiAnimWaitShowTime)
        .SetEase(engine::Ease::OutCubic);
  }
  if (engine::RawImage* background = _backgroundImage.Get()) UiParts::Show(background, true);
  const engine::Ref<engine::Image> backdrop = _blackBackdrop;
  if (!backdrop) return;
  StartRoutine([backdrop]() -> engine::Routine {
    float alpha = 0;
    // The backdrop is looked up again on each pass, so the fade ends by itself once the image has
    // gone. The first pass writes alpha 0, which restarts the fade from clear at each opening.
    while (engine::Image* image = backdrop.Get()) {
      engine::Color colour = image->color();
      colour.a = alpha;
      image->SetColor(colour);
      if (alpha >= kBackdropAlpha) break;
      // Each frame adds kBackdropAlpha times the fixed time step, so with a step of 0.02 the fade
      // takes about 50 frames whatever its final strength; its length in seconds depends on the
      // frame rate. As alpha is capped at 1, kBackdropAlpha must not exceed 1 or the loop would
      // never reach its end.
      alpha = std::clamp(alpha + kBackdropAlpha * engine::Time::fixedDeltaTime(), 0.0f, 1.0f);
      co_await engine::NextFrame();
    }
  });
}

void UIRankingPanel::ShowGuildDetailInfo(std::int64_t guildID) { UIRankingList::ShowGuildDetailInfo(guildID); }

void UIRankingPanel::OnChangeCatagoryTab(int index) {
  // Keeps a second report of the same tab from showing the category again and resetting the list.
  if (index == _selectedIndex) return;
  const GameRankingCategoryData::ConstList& categories = GameRankingCategoryData::GetCache();
  if (index < 0 || index >= static_cast<int>(categories.size())) return;
  _selectedIndex = index;
  _selectedCategoryData = categories[static_cast<std::size_t>(index)];
  if (UIRankingList* body = _body.Get()) body->Show(_selectedCategoryData, _initRankKeyType);
  // The opener's request is used up by this first selection; a tab the player picks later passes
  // key 0 to the body.
  _initTabIndex = 0;
  _initRankKeyType = 0;
}

void UIRankingPanel::ShowBuffTooltipPopup(int buffKey, engine::Transform* refTr, engine::Vector2 offset) {
  UIRankingBuffTooltipPopup* tooltip = _buffTooltip.Get();
  if (!tooltip) return;
  tooltip->Show(buffKey);
  tooltip->SetPosition(refTr, offset);
}

void UIRankingPanel::OnRefresh() {
  if (UIRankingList* body = _body.Get()) body->Refresh();
}

void UIRankingPanel::OnHide(ShowUIContentsParam* /*param*/) {
  // The body is hidden before the manager's callbacks and list are cleared, so it is no longer on
  // show when its data goes.
  if (UIRankingList* body = _body.Get()) body->Hide();
  if (sceneObject()) sceneObject()->SetActive(false);
  if (RankingManager* manager = RankingManager::Get()) {
    manager->ClearCallbackEvent();
    manager->ClearRankingList();
  }
  // Gives up the default instance only when this panel holds it, so hiding another panel leaves
  // the current default in place.
  if (GetDefault() == this) ReleaseDefault();
}
