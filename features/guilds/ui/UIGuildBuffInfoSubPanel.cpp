#include "features/guilds/ui/UIGuildBuffInfoSubPanel.h"

#include "data/rows/GameGuildLevelData.h"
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
#include "util/CompositeFormat.h"

namespace {}  // namespace

void UIGuildBuffInfoSubPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1240, 600});
  auto* p = root.AddComponent<UIGuildBuffInfoSubPanel>();
  engine::Transform* t = root.transform();
  p->guildLevelText = UiParts::Label(t, "Level", {200, 40}, {-500, 270});
  p->guildContributionName = UiParts::Label(t, "Caption", {300, 40}, {-250, 270});
  p->guildExpText = UiParts::Label(t, "Exp", {200, 40}, {0, 270});
  engine::SceneObject* area = UiParts::Rect(t, "SkillList", {1200, 540}, {0, -20});
  p->guildSkillListScrollRect = area->AddComponent<engine::ScrollRect>();
  p->columns = UiParts::Rect(area->transform(), "Columns", {1200, 540});
  p->guildSkillListScrollRect->SetContent(engine::RectTransform::Of(p->columns.Get()));
  p->guildSkillListScrollRect->SetVertical(false);
  p->guildExpSlider = GuildUiParts::Bar("ExpBar", p->columns->transform(), {1200, 12}, {0, -250});
}

void UIGuildBuffInfoSubPanel::Awake() {
  _guildDataCount = GameGuildLevelData::Count();
  UiParts::SetText(guildContributionName.Get(), StringsFace::Text("guild_config_65"));
  if (guildSkillListScrollRect) UiParts::Show(guildSkillListScrollRect->sceneObject(), false);
}

void UIGuildBuffInfoSubPanel::Set(std::int64_t guildID) {
  GameGuildManager* manager = GameGuildManager::Instance();
  if (!manager) return;
  engine::Ref<UIGuildBuffInfoSubPanel> self(this);
  manager->SendGuildInfoRequest(guildID, [self](GuildActionType, int) {
    if (self) self->OnGuildInfoResponse();
  });
}

float UIGuildBuffInfoSubPanel::BarValue(int level, std::int64_t exp, int levelCount) {
  if (levelCount <= 1 || level >= levelCount) return 1.0f;
  const float f = UIGuildInfoDetailSubPanel::ExpFraction(level, exp, levelCount);
  return (static_cast<float>(std::max(level, 1) - 1) + f) / static_cast<float>(levelCount - 1);
}

void UIGuildBuffInfoSubPanel::OnGuildInfoResponse() {
  GameGuildManager* manager = GameGuildManager::Instance();
  const auto* copy = manager->GetDicActionData(GuildActionType::GetGuildInfo);
  if (!copy || copy->guild_list.empty()) return;
  guild = copy->guild_list.front();
  const KVNF::JoinedGuildInfo* joined = manager->JoinedGuildInfo();
  if (!joined || joined->guild_id() != guild->guild_id()) {
    if (UIGuildManagementPanel* window = UIGuildManagementPanel::GetDefault())
      window->SetTitleText(CompositeFormat::Format(StringsFace::Text("guild_info_look"), {guild->guild_name()}));
  }
  UiParts::SetText(guildLevelText.Get(), CompositeFormat::Format("Lv. {0}", {guild->guild_level()}));
  const float f = UIGuildInfoDetailSubPanel::ExpFraction(guild->guild_level(), guild->guild_exp(), _guildDataCount);
  UiParts::SetText(guildExpText.Get(),
                   f == 0.0f ? std::string("Exp 0%") : CompositeFormat::Format("Exp {0:0.##}%", {f * 100}));
  if (guildExpSlider)
    guildExpSlider->SetValueWithoutNotify(BarValue(guild->guild_level(), guild->guild_exp(), _guildDataCount));
  engine::Ref<UIGuildBuffInfoSubPanel> self(this);
  manager->SendGuildSearchSelectedSkillList(guild->guild_id(), [self](GuildActionType, int result) {
    if (self) self->OnGuildInfoSkillList(result);
  });
}

void UIGuildBuffInfoSubPanel::OnGuildInfoSkillList(int result) {
  const auto* copy = GameGuildManager::Instance()->GetDicActionData(GuildActionType::SeaechSkillList);
  if (result == 0 && copy) _serverGuildSkillList = copy->benefit_list;
  MakeList();
  if (guildSkillListScrollRect) UiParts::Show(guildSkillListScrollRect->sceneObject(), true);
}

void UIGuildBuffInfoSubPanel::MakeList() {
  engine::SceneObject* content = columns.Get();
  if (!content) return;
  while (static_cast<int>(_skillItems.size()) < _guildDataCount) {
    const float x = -540 + kColumnWidth * static_cast<float>(_skillItems.size());
    UIGuildSkillListItem* skill = UIGuildSkillListItem::Build(content->transform());
    engine::RectTransform::Of(skill->sceneObject())->SetAnchoredPosition({x, 20});
    UIGuildLevelListItem* level = UIGuildLevelListItem::Build(content->transform());
    engine::RectTransform::Of(level->sceneObject())->SetAnchoredPosition({x, -270});
    UIGuildLevelDotListItem* dot = UIGuildLevelDotListItem::Build(content->transform());
    engine::RectTransform::Of(dot->sceneObject())->SetAnchoredPosition({x, -250});
    _skillItems.emplace_back(skill);
    _levelItems.emplace_back(level);
    _dotItems.emplace_back(dot);
  }
  engine::RectTransform::Of(content)->SetSizeDelta({kColumnWidth * static_cast<float>(_guildDataCount), 540});
  for (int i = 0; i < _guildDataCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // Level i + 1: entry i of the guild's groups, none past them.
    const KVNF::GuildBenefit* record = at < _serverGuildSkillList.size() ? &_serverGuildSkillList[at] : nullptr;
    if (_skillItems[at]) _skillItems[at]->SetData(i, record, guild ? &*guild : nullptr);
    if (!guild) continue;
    if (_levelItems[at]) _levelItems[at]->SetData(record, i + 1);
    if (_dotItems[at]) _dotItems[at]->SetData(record, i + 1);
  }
}

UIGuildSkillListItem* UIGuildBuffInfoSubPanel::SkillItem(int column) const {
  return column >= 0 && column < ColumnCount() ? _skillItems[static_cast<std::size_t>(column)].Get() : nullptr;
}

UIGuildLevelListItem* UIGuildBuffInfoSubPanel::LevelItem(int column) const {
  return column >= 0 && column < ColumnCount() ? _levelItems[static_cast<std::size_t>(column)].Get() : nullptr;
}

bool UIGuildBuffInfoSubPanel::IsSkillListShown() const {
  return guildSkillListScrollRect && guildSkillListScrollRect->sceneObject()->activeSelf();
}
