#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/pvp/ui/PvpRankingNumber.h"

namespace KVNF {
class RankingInfo;
}
namespace engine {
class RichTextLabel;
class SceneObject;
class Toggle;
class Transform;
}  // namespace engine

class UICountryLangueageIcon;
class UIGradeIcon;

// One entry of an arena ranking view: place (medal or number), grade icon
// and name, the player's dimension, language, level and name, the score
// and the win streak. The player's own entry has its own background and
// the selected mark. A tap runs the detail callback. Names are plain text.
class UIPvPRankingItem : public engine::Behaviour {
 public:
  static constexpr const char* kTemplateName = "UIRankingItem";

  // The entry's object, named after the template, under `parent`.
  static engine::SceneObject* Build(engine::Transform* parent);

  // Fills the entry; null hides it. `grade` stands for an entry without a
  // grade of its own.
  void SetBase(const KVNF::RankingInfo* info, int grade);
  // Told whether each filled entry is the player's own.
  void SetMyRankingEvent(std::function<void(bool)> callback) { _onMyRanking = std::move(callback); }
  void SetOnClickDetailButtonListener(std::function<void()> callback) { _onClickDetail = std::move(callback); }
  void OnClickDetailButton();
  std::int64_t RankIndex() const { return _rankIndex; }
  // Place, name, level, grade, score and streak as one line.
  std::string Text() const;

  engine::Ref<engine::Toggle> _toggle;
  engine::Ref<engine::SceneObject> _normalBackground, _myBackground, _selectMark, _winStreakBlock;
  engine::Ref<engine::RichTextLabel> _dimensionLabel, _myDimensionLabel, _winStreakLabel, _gradeName, _scoreLabel,
      _levelLabel, _nameLabel;
  engine::Ref<UICountryLangueageIcon> _languageIcon;
  engine::Ref<UIGradeIcon> _gradeIcon;
  PvpRankingNumber _rankingNumber;

 private:
  void InitControl();
  void Reset();
  void SetGrade(const KVNF::RankingInfo& info, int grade);
  void SetUser(const KVNF::RankingInfo& info);

  std::int64_t _rankIndex = 0;
  std::function<void(bool)> _onMyRanking;
  std::function<void()> _onClickDetail;
};
