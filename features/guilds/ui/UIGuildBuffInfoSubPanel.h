#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "net/connector/records/guild.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

namespace engine {
class ScrollRect;
class SceneObject;
class Slider;
class Text;
}  // namespace engine
class UIGuildLevelDotListItem;
class UIGuildLevelListItem;
class UIGuildSkillListItem;

// The guild window's level and buff view: a guild's level and progress,
// and one column per guild level with its skill group, level number and
// dot, all on one strip that scrolls as one, with the experience bar under
// them. Main thread only.
class UIGuildBuffInfoSubPanel : public KVUI::UITemplateBehaviour<UIGuildBuffInfoSubPanel> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Guild/UIGuildBuffInfoSubPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() { return KVUI::UITemplateBehaviourAttribute(kTemplatePath); }
  static void BuildTemplate(engine::SceneObject& root);
  static constexpr float kColumnWidth = 120;

  void Set(std::int64_t guildID);
  // The bar's value over all levels: the level's place among them plus the
  // progress inside it (the top level: full).
  static float BarValue(int level, std::int64_t exp, int levelCount);

  int ColumnCount() const { return static_cast<int>(_skillItems.size()); }
  UIGuildSkillListItem* SkillItem(int column) const;
  UIGuildLevelListItem* LevelItem(int column) const;
  const std::optional<KVNF::Guild>& Guild() const { return guild; }
  bool IsSkillListShown() const;

  engine::Ref<engine::ScrollRect> guildSkillListScrollRect;
  engine::Ref<engine::SceneObject> columns;
  engine::Ref<engine::Slider> guildExpSlider;
  engine::Ref<engine::Text> guildLevelText;
  engine::Ref<engine::Text> guildExpText;
  engine::Ref<engine::Text> guildContributionName;

 protected:
  void Awake() override;

 private:
  void OnGuildInfoResponse();
  void OnGuildInfoSkillList(int result);
  void MakeList();

  std::optional<KVNF::Guild> guild;
  std::vector<KVNF::GuildBenefit> _serverGuildSkillList;
  int _guildDataCount = 0;
  std::vector<engine::Ref<UIGuildSkillListItem>> _skillItems;
  std::vector<engine::Ref<UIGuildLevelListItem>> _levelItems;
  std::vector<engine::Ref<UIGuildLevelDotListItem>> _dotItems;
};
