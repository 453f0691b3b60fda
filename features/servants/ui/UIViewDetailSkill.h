#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace KVNF {
class sc_skill_lvup_summoned_monster_res;
}

namespace Data::Servant {
class DataInformation;
}
namespace Data::Skill {
class DataSkill;
class TargetSkill;
}  // namespace Data::Skill

// The servant window's skill tab: the skill chosen in the skill row (the
// skill target's shown skill) with its element, use type, level out of the
// highest, cool time, this level's and the next level's descriptions, and
// what the next level costs (soul stones, element stones) and needs (the
// servant's level), in red where the player is short. Its button levels
// the skill up; while servant skill level-ups are not open to the player a
// lock button over it tells how they open.
class UIViewSkillIcon;
namespace Core::UI::View::Element {
class ElementSaveColor;
}

class UIViewDetailSkill : public UIWindow {
 public:
  static constexpr int kCoolTimeLabels = 2;
  // Content type of servant skill level-ups ("skillLvup_summon").
  static constexpr int kContentSkillLevelUp = 46;
  static UIViewDetailSkill* BuildTemplate(engine::SceneObject& root);
  // "{0:0.0}s" of milliseconds.
  static std::string CoolTimeText(std::int32_t milliseconds);
  // The level-up effect templates: over the view, over its level-up
  // button and over the window's selected skill icon.
  enum class LevelUpEffect { Information, SkillUpButton, SkillUpGlow };
  static std::string LevelUpEffectAddress(LevelUpEffect kind, const std::string& attribute);

  engine::Ref<engine::Text> _nameText, _useTypeText, _levelText, _currentLevelText, _descriptionText,
      _nextLevelText, _nextDescriptionText, _soulStoneNeedText, _attributeStoneNeedText, _requireLevelText,
      _rankNeedText, _maxLevelText;
  std::array<engine::Ref<engine::Text>, kCoolTimeLabels> _coolTimeTexts;
  engine::Ref<engine::SceneObject> _nextGroup, _levelUpGroup, _rankNeedGroup, _reddot;
  // Where the information effect of a level-up plays.
  engine::Ref<engine::SceneObject> _informationFrame;
  engine::Ref<engine::Button> _levelUpButton, _lockButton;
  // The skill's element, and the level-up costs' pictures: the servant's
  // portrait, the soul stone and the element stone.
  engine::Ref<engine::Image> _elementIcon, _portrait, _soulStoneIcon, _attributeStoneIcon;
  // The big icon of the skill shown.
  engine::Ref<UIViewSkillIcon> _skillIcon;
  // The skill's colours by its element's number.
  engine::Ref<Core::UI::View::Element::ElementSaveColor> _elementColor;

  void Refresh(Data::Skill::TargetSkill& target);
  void RefreshReddot();
  void UpdateContentsOpenState();
  // Sends the shown skill's level-up.
  void OnClickLevelUp();
  const std::shared_ptr<Data::Skill::DataSkill>& Skill() const { return _skill; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void DrawLevels(const Data::Skill::DataSkill& skill);
  void DrawCosts(const Data::Skill::DataSkill& skill, Data::Servant::DataInformation& servant);
  void OnLevelUpAnswer(const KVNF::sc_skill_lvup_summoned_monster_res& reply);
  // Each effect, once made, is placed over its anchor and then kept under
  // the window, which it outlives no longer than its particles.
  void PlayLevelUpEffects(const std::string& attribute);
  void PlaceLevelUpEffect(LevelUpEffect kind, engine::SceneObject* effect);
  std::string LevelUpNotice() const;

  std::shared_ptr<Data::Skill::DataSkill> _skill;
  std::int32_t _actorKey = 0;
  bool _isDestroy = false;
  bool _isOpenContentSkillLevelUp = false;
  engine::EventToken _token{};
  int _noticeToken = 0;
  int _contentsToken = 0;
};
