#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "net/connector/records/guild.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

namespace engine {
class RectTransform;
class ScrollRect;
class SceneObject;
class Slider;
class Text;
}  // namespace engine
class UIGuildLevelDotListItem;
class UIGuildLevelListItem;
class UIGuildSkillListItem;

// The guild window's level and buff view: a guild's level and progress,
// and one column per guild level in three recycling lists (skill groups,
// level numbers, level dots) that follow the skill list as it is dragged,
// with the experience bar under them moving along. Main thread only.
class UIGuildBuffInfoSubPanel : public KVUI::UITemplateBehaviour<UIGuildBuffInfoSubPanel> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Guild/UIGuildBuffInfoSubPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() { return KVUI::UITemplateBehaviourAttribute(kTemplatePath); }
  static void BuildTemplate(engine::SceneObject& root);
  static constexpr float kColumnWidth = 110;

  void Set(std::int64_t guildID);
  // The bar's value over all levels: the level's place among them plus the
  // progress inside it (the top level: full).
  static float BarValue(int level, std::int64_t exp, int levelCount);
  // The part of the widened bar that lies under the columns: the last
  // 228 points stand past the top level's column.
  static float BarBase(float barWidth);

  // The columns the lists hold (one per guild level once laid out) and the
  // cells of the columns in view.
  int ColumnCount() const;
  UIGuildSkillListItem* SkillItem(int column) const;
  UIGuildLevelListItem* LevelItem(int column) const;
  UIGuildLevelDotListItem* DotItem(int column) const;
  const std::optional<KVNF::Guild>& Guild() const { return guild; }
  bool IsSkillListShown() const;

  engine::Ref<engine::ScrollRect> guildSkillListScrollRect;
  engine::Ref<engine::SceneObject> guildSkillListItemObj;
  engine::Ref<engine::ScrollRect> guildLevelListScrollRect;
  engine::Ref<engine::SceneObject> guildLevelListItemObj;
  engine::Ref<engine::ScrollRect> guildLevelDotListScrollRect;
  engine::Ref<engine::SceneObject> guildLevelDotListItemObj;
  engine::Ref<engine::RectTransform> guildExpSliderMask;
  engine::Ref<engine::Slider> guildExpSlider;
  engine::Ref<engine::RectTransform> guildExpSliderRect;
  engine::Ref<engine::Text> guildLevelText;
  engine::Ref<engine::Text> guildExpText;
  engine::Ref<engine::Text> guildContributionName;

 protected:
  void Awake() override;

 private:
  void OnGuildInfoResponse();
  void OnGuildInfoSkillList(int result);
  void MakeLists();
  void MakeList();
  void OnValueChangedSkillScroll();
  const KVNF::GuildBenefit* SkillRecord(int column) const;

  std::optional<KVNF::Guild> guild;
  std::vector<KVNF::GuildBenefit> _serverGuildSkillList;
  int _guildDataCount = 0;
  int _columnCount = 0;
  std::unique_ptr<UICommonScrollView<UIGuildSkillListItem>> _uiGuildSkillListScrollView;
  std::unique_ptr<UICommonScrollView<UIGuildLevelListItem>> _uiGuildLevelListScrollView;
  std::unique_ptr<UICommonScrollView<UIGuildLevelDotListItem>> _uiGuildLevelDotListScrollView;
};
