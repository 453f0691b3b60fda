#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/pvp/ui/PvpRankingNumber.h"

namespace KVNF {
class RankingInfo;
}
namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

class UICountryLangueageIcon;
class UIGradeIcon;

namespace UI::PVP {

// One row of the PvP window's flat ranking list: the place with its medal
// (the first three) or its number, the player's dimension, language, level
// and name, the grade's icon and name, the rating and the win streak. A
// tap opens the player's short profile. Names are plain text.
class UIViewPvpRankListItem : public engine::Behaviour {
 public:
  static constexpr const char* kTemplateName = "UIViewPvpRankListItem";

  // The row's object, named after the template, under `parent`.
  static engine::SceneObject* Build(engine::Transform* parent);

  // `defaultGrade` stands for an entry without a grade of its own.
  void Set(const KVNF::RankingInfo& info, int defaultGrade);
  // Place, name, level, grade, rating and streak as one line.
  std::string Text() const;

  engine::Ref<engine::Button> _clickButton;
  PvpRankingNumber _rankingNumber;
  engine::Ref<engine::RichTextLabel> _dimensionLabel, _levelLabel, _nickname, _gradeName,
      _ratingLabel, _winStreakLabel;
  engine::Ref<engine::SceneObject> _winStreakBlock;
  engine::Ref<UICountryLangueageIcon> _languageIcon;
  engine::Ref<UIGradeIcon> _gradeIcon;

 private:
  void InitControl();
  void OpenProfile() const;

  std::string _profileId;
  std::string _profileName;
};

}  // namespace UI::PVP
