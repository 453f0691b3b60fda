#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class UISkillSetListItemContext;
namespace KVNF {
class Skill;
}  // namespace KVNF
namespace engine {
class Image;
class RichTextLabel;
class Transform;
}  // namespace engine

// The description of the selected skill on the skill screen: owned and
// maximum level, name, element icon, casting and cool time (as the
// learned CP entries that change the skill itself set them) and the
// level-aware tooltip, redrawn only when the skill, its level or its CP
// levels change; and the preview movie of the skill, restarted only when
// the skill changes.
class UIDownloadableMoviePlayer;

class UISkillSetSelectDescriptionPanel : public engine::Behaviour {
 public:
  class Context {
   public:
    // The shown skill's record, its texts and its times (seconds).
    void SetData(UISkillSetListItemContext& item);
    // A CP level row's value of `cpColumnName` for the base skill itself
    // (no sub-skill, no buff); false when the row or the entry is missing.
    static bool TryGetCPValueForOnlySkillBase(int skillBaseKey, int skillCpNum, int skillCpLevel, int cpbuffBaseKey,
                                              const std::string& cpColumnName, float& outValue);
    int MaxSkillLevel();
    bool IsCanRefresh() const { return canRefresh_ && IsInit; }
    void ClearRefresh() { canRefresh_ = false; }

    std::shared_ptr<const KVNF::Skill> Skill;
    std::string SkillDesc;
    bool IsInit = false;
    bool IsHaveSkill = false;
    int Key = -1;
    std::string AttributeStr;
    int CurSkillLevel = 1;
    std::string SkillName;
    float CastingTime = 0.0f;
    float CoolTime = 0.0f;

   private:
    bool canRefresh_ = false;
    std::map<int, int> maxLevels_;
  };

  engine::Ref<engine::Image> attributeImage;
  engine::Ref<engine::RichTextLabel> nameText;
  engine::Ref<engine::RichTextLabel> curLvText;
  engine::Ref<engine::RichTextLabel> maxLvText;
  engine::Ref<engine::RichTextLabel> castingTimeText;
  engine::Ref<engine::RichTextLabel> coolTimeText;
  engine::Ref<engine::RichTextLabel> skillDescText;
  engine::Ref<UIDownloadableMoviePlayer> moviePlayer;

  static UISkillSetSelectDescriptionPanel* Build(engine::Transform* parent);

  void SetData(UISkillSetListItemContext& item);
  void Refresh();
  void PlayMovie();

  Context& context() { return context_; }
  // The skill whose movie was last started; -1 after the panel was disabled.
  int MovieKey() const { return movieKey_; }
  int Redraws() const { return redraws_; }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  Context context_;
  int movieKey_ = -1;
  int redraws_ = 0;
};
