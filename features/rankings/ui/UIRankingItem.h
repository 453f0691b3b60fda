#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace KVNF {
class RankingInfo;
}
namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One row of a ranking list: the place with its medal background, the
// name, the change of place since the last season, the score and, by the
// kind of ranking, the player's or the guild's dimension or the
// dimension's name; its detail button runs the stored callback. Rows are
// filled again for whatever entry they show, so every fill starts from a
// reset row. Names are shown as plain text.
class UIRankingItem : public engine::Behaviour {
 public:
  static constexpr int kMedals = 4;
  static UIRankingItem* Build(engine::Transform* parent, const char* name, float x, float y);

  void Init();
  void SetBase(const KVNF::RankingInfo* info);
  // The first background for place 0, the second for 1, the third for 2
  // and the other for the rest.
  void SetGradeBackground(long long rank);
  void SetPerson(const KVNF::RankingInfo& info);
  void SetGuild(const KVNF::RankingInfo& info);
  void SetDimension(const KVNF::RankingInfo& info, long long trophyScore);
  void SetDimensionText(const std::string& text);
  void SetOnClickDetailButtonListener(std::function<void()> listener);
  void OnClickDetailButton();
  bool HasDetail() const { return static_cast<bool>(_onClickDetailButtonListener); }

  // What the row shows, one text after the other (hidden parts left out).
  std::string Text() const;
  int ShownMedal() const;

  engine::Ref<engine::SceneObject> _medals[kMedals];
  engine::Ref<engine::RichTextLabel> _rankLabel, _nameLabel, _dimensionLabel, _changeLabel, _scoreLabel;
  engine::Ref<engine::SceneObject> _upArrow, _downArrow;
  engine::Ref<engine::Button> _detailButton;

 protected:
  void Awake() override;

 private:
  void ShowDimensionOf(int dimension);
  std::function<void()> _onClickDetailButtonListener;
};
