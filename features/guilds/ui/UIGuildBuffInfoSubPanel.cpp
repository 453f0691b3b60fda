/*
 * Shows a guild's level and progress above columns that stand for the guild levels. Awake makes
 * the lists before there is data; Set then starts a chain of two requests. The first answer fills
 * the texts and the bar and asks for the skill list, and the second answer lays out the columns.
 * Cells fetch their record through SkillRecord when a list asks for them, so guild and
 * _serverGuildSkillList have to be stored before MakeList runs. Scrolling the skill list carries
 * the other two lists and the bar along.
 */
#include "features/guilds/ui/UIGuildBuffInfoSubPanel.h"

#include <algorithm>

#include "data/rows/GameGuildLevelData.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/guilds/model/GameGuildManager.h"
#include "features/guilds/ui/GuildUiParts.h"
#include "features/guilds/ui/UIGuildInfoDetailSubPanel.h"
#include "features/guilds/ui/UIGuildLevelDotListItem.h"
#include "features/guilds/ui/UIGuildLevelListItem.h"
#include "features/guilds/ui/UIGuildManagementPanel.h"
#include "features/guilds/ui/UIGuildSkillListItem.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/RecyclingRows.h"
#include "util/CompositeFormat.h"

namespace {
// The bar's part past the top level's column, and the room the widened bar
// leaves at the list's end.
constexpr float kBarTail = 228;
constexpr float kBarEndRoom = 275;

// A hidden cell under the list's content that its recycling list copies.
template <class TCell>
engine::SceneObject* CellTemplate(engine::Transform* content) {
  engine::SceneObject* cell = TCell::Build(content)->sceneObject();
  // Inactive, so that the model cell does not show up among its copies.
  cell->SetActive(false);
  return cell;
}

}  // namespace

void UIGuildBuffInfoSubPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1240, 640});
  auto* p = root.AddComponent<UIGuildBuffInfoSubPanel>();
  engine::Transform* t = root.transform();
  p->guildLevelText = UiParts::Label(t, "Level", {200, 40}, {-500, 290});
  p->guildContributionName = UiParts::Label(t, "Caption", {300, 40}, {-250, 290});
  p->guildExpText = UiParts::Label(t, "Exp", {200, 40}, {0, 290});
  engine::Transform* content = nullptr;
  // The variable content is reused: each ListArea call points it at that list's own content, so
  // the CellTemplate call for a list has to come before the next ListArea.
  p->guildSkillListScrollRect = UiParts::ListArea(t, "SkillList", {1200, 520}, {0, 10}, UiParts::Flow::Right, &content);
  p->guildSkillListItemObj = CellTemplate<UIGuildSkillListItem>(content);
  p->guildLevelDotListScrollRect =
      UiParts::ListArea(t, "LevelDotList", {1200, 20}, {0, -262}, UiParts::Flow::Right, &content);
  p->guildLevelDotListItemObj = CellTemplate<UIGuildLevelDotListItem>(content);
  p->guildLevelListScrollRect = UiParts::ListArea(t, "LevelList", {1200, 40}, {0, -292}, UiParts::Flow::Right, &content);
  p->guildLevelListItemObj = CellTemplate<UIGuildLevelListItem>(content);
  engine::SceneObject* mask = UiParts::Rect(t, "ExpBarMask", {1200, 12}, {0, -262});
  p->guildExpSliderMask = engine::RectTransform::Of(mask);
  // One column wide for now; MakeLists multiplies this width by the number of levels.
  p->guildExpSlider = UiParts::Slider(mask->transform(), "ExpBar", {kColumnWidth, 12}, {0, 0});
  // The bar starts at the mask's left edge, as the lists' content does.
  p->guildExpSliderRect = engine::RectTransform::Of(p->guildExpSlider->sceneObject());
  p->guildExpSliderRect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  p->guildExpSliderRect->SetPivot({0.0f, 0.5f});
  p->guildExpSliderRect->SetAnchoredPosition({0, 0});
}

void UIGuildBuffInfoSubPanel::Awake() {
  // Has to come before MakeLists, which widens the bar by this count.
  _guildDataCount = GameGuildLevelData::Count();
  UiParts::SetText(guildContributionName.Get(), StringsFace::Text("guild_config_65"));
  if (guildSkillListScrollRect) UiParts::Show(guildSkillListScrollRect->sceneObject(), false);
  // Made at once, so that a reply that comes before the first frame has its
  // lists to fill.
  MakeLists();
}

// Meant to run once, from Awake. The lists are guarded by their pointers, but the bar's new width
// is derived from its present one and the scroll listener is added, so a second run would widen
// the bar again and call the handler twice.
void UIGuildBuffInfoSubPanel::MakeLists() {
  const engine::Ref<UIGuildBuffInfoSubPanel> self(this);
  if (!_uiGuildSkillListScrollView) {
    _uiGuildSkillListScrollView = RecyclingRows::Horizontal<UIGuildSkillListItem>(
        guildSkillListScrollRect.Get(), guildSkillListItemObj.Get(), [self](int i, UIGuildSkillListItem* cell) {
          // Skill cells are filled even without a guild and get null in its place; the level and
          // dot cells below are left alone until there is one.
          if (self && cell) cell->SetData(i, self->SkillRecord(i), self->guild ? &*self->guild : nullptr);
        },
        {.measureCorners = true});
  }
  if (!_uiGuildLevelListScrollView) {
    _uiGuildLevelListScrollView = RecyclingRows::Horizontal<UIGuildLevelListItem>(
        guildLevelListScrollRect.Get(), guildLevelListItemObj.Get(), [self](int i, UIGuildLevelListItem* cell) {
          if (self && cell && self->guild) cell->SetData(self->SkillRecord(i), i + 1);
        },
        {.measureCorners = true});
  }
  if (!_uiGuildLevelDotListScrollView) {
    _uiGuildLevelDotListScrollView = RecyclingRows::Horizontal<UIGuildLevelDotListItem>(
        guildLevelDotListScrollRect.Get(), guildLevelDotListItemObj.Get(),
        [self](int i, UIGuildLevelDotListItem* cell) {
          if (self && cell && self->guild) cell->SetData(self->SkillRecord(i), i + 1);
        },
        {.measureCorners = true});
  }
  if (guildExpSliderRect && guildExpSliderMask) {
    // With the template's 110-wide bar and its mask at x 0, 30 levels give 110 * 30 - 0 - 275 =
    // 3025. Two levels would give -55, which the max below turns into 0.
    const float width = guildExpSliderRect->sizeDelta().x * static_cast<float>(_guildDataCount) -
                        guildExpSliderMask->anchoredPosition().x - kBarEndRoom;
    guildExpSliderRect->SetSizeDelta({std::max(width, 0.0f), guildExpSliderRect->sizeDelta().y});
  }
  if (guildSkillListScrollRect) {
    guildSkillListScrollRect->onValueChanged.Add([self](engine::Vector2) {
      if (self) self->OnValueChangedSkillScroll();
    });
  }
}

void UIGuildBuffInfoSubPanel::Set(std::int64_t guildID) {
  GameGuildManager* manager = GameGuildManager::Instance();
  if (!manager) return;
  engine::Ref<UIGuildBuffInfoSubPanel> self(this);
  // The result code is not looked at: OnGuildInfoResponse reads the stored answer and stops if
  // that holds no guild.
  manager->SendGuildInfoRequest(guildID, [self](GuildActionType, int) {
    if (self) self->OnGuildInfoResponse();
  });
}

float UIGuildBuffInfoSubPanel::BarBase(float barWidth) {
  // A bar 3025 wide gives 1 - 228 / 3025, about 0.925. A bar no wider than the tail gives 0, and
  // that test also keeps a zero width out of the division.
  return barWidth > kBarTail ? 1.0f - kBarTail / barWidth : 0.0f;
}

float UIGuildBuffInfoSubPanel::BarValue(int level, std::int64_t exp, int levelCount) {
  // Besides filling the bar for the top level, this keeps levelCount - 1 from being 0 in the
  // division below.
  if (levelCount <= 1 || level >= levelCount) return 1.0f;
  const float f = UIGuildInfoDetailSubPanel::ExpFraction(level, exp, levelCount);
  // Level 3 of 11 with half its experience gives (2 + 0.5) / 10 = 0.25. A level below 1 is counted
  // as level 1.
  return (static_cast<float>(std::max(level, 1) - 1) + f) / static_cast<float>(levelCount - 1);
}

void UIGuildBuffInfoSubPanel::OnGuildInfoResponse() {
  GameGuildManager* manager = GameGuildManager::Instance();
  const auto* copy = manager->GetDicActionData(GuildActionType::GetGuildInfo);
  if (!copy || copy->guild_list.empty()) return;
  // A copy of the first guild in the answer, so the cells can go on reading it when the manager's
  // stored answer changes.
  guild = copy->guild_list.front();
  const KVNF::JoinedGuildInfo* joined = manager->JoinedGuildInfo();
  // The window's title names the guild when it is not the joined one, or when there is no joined
  // guild.
  if (!joined || joined->guild_id() != guild->guild_id()) {
    if (UIGuildManagementPanel* window = UIGuildManagementPanel::GetDefault())
      window->SetTitleText(CompositeFormat::Format(StringsFace::Text("guild_info_look"), {guild->guild_name()}));
  }
  UiParts::SetText(guildLevelText.Get(), CompositeFormat::Format("Lv. {0}", {guild->guild_level()}));
  // The fraction is shown as a percentage with up to two decimals: 0.125 becomes "Exp 12.5%".
  const float f = UIGuildInfoDetailSubPanel::ExpFraction(guild->guild_level(), guild->guild_exp(), _guildDataCount);
  UiParts::SetText(guildExpText.Get(),
                   f == 0.0f ? std::string("Exp 0%") : CompositeFormat::Format("Exp {0:0.##}%", {f * 100}));
  if (guildExpSlider) {
    // BarValue covers the columns from 0 to 1, and this factor shrinks it to the part of the bar
    // that lies under them. A base of 0.925 and a value of 0.25 put the slider at about 0.231.
    const float base = BarBase(guildExpSliderRect ? guildExpSliderRect->sizeDelta().x : 0.0f);
    guildExpSlider->SetValueWithoutNotify(base *
                                          BarValue(guild->guild_level(), guild->guild_exp(), _guildDataCount));
  }
  engine::Ref<UIGuildBuffInfoSubPanel> self(this);
  // Sent from here and not from Set, so that guild is in place when the answer fills the level and
  // dot cells, which skip their data without it.
  manager->SendGuildSearchSelectedSkillList(guild->guild_id(), [self](GuildActionType, int result) {
    if (self) self->OnGuildInfoSkillList(result);
  });
}

void UIGuildBuffInfoSubPanel::OnGuildInfoSkillList(int result) {
  const auto* copy = GameGuildManager::Instance()->GetDicActionData(GuildActionType::SeaechSkillList);
  // After a failed request the earlier list stays. The columns are laid out either way, and those
  // past the list's end get a null record.
  if (result == 0 && copy) _serverGuildSkillList = copy->benefit_list;
  MakeList();
  // A hidden list shows once the frame has laid its cells out.
  engine::ScrollRect* area = guildSkillListScrollRect.Get();
  // The wait below is for the first answer; once the list is active there is nothing left to
  // switch on.
  if (!area || area->sceneObject()->activeSelf()) return;
  const engine::Ref<engine::ScrollRect> shown(area);
  StartRoutine([shown]() -> engine::Routine {
    // The list may be destroyed during the wait, so the routine holds a Ref and asks it again
    // afterwards.
    co_await engine::EndOfFrame();
    if (engine::ScrollRect* list = shown.Get()) UiParts::Show(list->sceneObject(), true);
  });
}

void UIGuildBuffInfoSubPanel::MakeList() {
  // The columns are counted from the level table and not from the answer: a guild with 3 skill
  // entries still gets a column for each level.
  _columnCount = _guildDataCount;
  if (_uiGuildSkillListScrollView) _uiGuildSkillListScrollView->MakeList(_guildDataCount, 0);
  if (_uiGuildLevelListScrollView) _uiGuildLevelListScrollView->MakeList(_guildDataCount, 0);
  if (_uiGuildLevelDotListScrollView) _uiGuildLevelDotListScrollView->MakeList(_guildDataCount, 0);
}

// The level numbers, the dots and the bar follow the skill list while it
// moves (a drag or its inertia), and only then.
void UIGuildBuffInfoSubPanel::OnValueChangedSkillScroll() {
  engine::ScrollRect* skills = guildSkillListScrollRect.Get();
  if (!skills || skills->velocity() == engine::Vector2::Zero()) return;
  const float x = skills->horizontalNormalizedPosition();
  if (engine::ScrollRect* levels = guildLevelListScrollRect.Get()) {
    // Ends the level list's own inertia, which would otherwise pull against the position set next.
    levels->StopMovement();
    levels->SetHorizontalNormalizedPosition(x);
  }
  if (engine::ScrollRect* dots = guildLevelDotListScrollRect.Get()) dots->SetHorizontalNormalizedPosition(x);
  // The bar is anchored and pivoted at the left like the list's content, so the content's position
  // can be taken over as it is.
  if (guildExpSliderRect && skills->content()) guildExpSliderRect->SetAnchoredPosition(skills->content()->anchoredPosition());
}

// Level i + 1: entry i of the guild's groups, none past them.
const KVNF::GuildBenefit* UIGuildBuffInfoSubPanel::SkillRecord(int column) const {
  // The pointer leads into _serverGuildSkillList and holds only until the next answer replaces
  // that list. A column past the last entry is a normal case and gives null.
  const auto at = static_cast<std::size_t>(column);
  return column >= 0 && at < _serverGuildSkillList.size() ? &_serverGuildSkillList[at] : nullptr;
}

int UIGuildBuffInfoSubPanel::ColumnCount() const { return _columnCount; }

// Gives null until MakeList has run, since _columnCount is 0 up to then; the level and dot
// versions below work alike.
UIGuildSkillListItem* UIGuildBuffInfoSubPanel::SkillItem(int column) const {
  return _uiGuildSkillListScrollView && column >= 0 && column < _columnCount ? _uiGuildSkillListScrollView->Get(column)
                                                                             : nullptr;
}

UIGuildLevelListItem* UIGuildBuffInfoSubPanel::LevelItem(int column) const {
  return _uiGuildLevelListScrollView && column >= 0 && column < _columnCount ? _uiGuildLevelListScrollView->Get(column)
                                                                             : nullptr;
}

UIGuildLevelDotListItem* UIGuildBuffInfoSubPanel::DotItem(int column) const {
  return _uiGuildLevelDotListScrollView && column >= 0 && column < _columnCount
             ? _uiGuildLevelDotListScrollView->Get(column)
             : nullptr;
}

bool UIGuildBuffInfoSubPanel::IsSkillListShown() const {
  return guildSkillListScrollRect && guildSkillListScrollRect->sceneObject()->activeSelf();
}
