#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Slider;
class Transform;
}  // namespace engine

// One entry cell of the pictorial book's board: an item entry (its icon
// with a mark and a cover per rarity), or a servant or monster entry (its
// portrait and texts; a monster with its kill-count gauge and rank).
class UIPictorialItem : public engine::Behaviour {
 public:
  using Click = std::function<void()>;
  static constexpr int kRarityCount = 5;
  static constexpr int kQuestionActorKey = 999999;
  static engine::SceneObject* Build(engine::Transform* parent);

  engine::Ref<engine::SceneObject> _uiViewItemIcon;
  engine::Ref<engine::SceneObject> _sceneObjectRarityRoot;
  std::vector<engine::Ref<engine::SceneObject>> _sceneObjectRarity;
  std::vector<engine::Ref<engine::Image>> _imageRarity;
  std::vector<engine::Ref<engine::SceneObject>> _sceneObjectRarityDisable;
  engine::Ref<engine::SceneObject> _servantView;
  engine::Ref<engine::Image> _servantPortrait;
  engine::Ref<engine::RichTextLabel> _servantTier;
  engine::Ref<engine::RichTextLabel> _servantLevel;
  engine::Ref<engine::SceneObject> ImageRedDot;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::SceneObject> ImageQuestion;
  engine::Ref<engine::RichTextLabel> CurRankText;
  engine::Ref<engine::Slider> KillCountGauge;
  engine::Ref<engine::SceneObject> RankObject;
  engine::Ref<engine::RichTextLabel> KillCountText;

  // An item entry: the covers of the registered rarities (bit r of
  // `registered` for rarity r) hidden, the icon drawn at the highest of them
  // and grey while nothing is registered.
  void SetByItem(int itemKey, int tier, int registered);
  void SetByServant(int actorKey, const std::string& tierText, const std::string& levelText, bool active);
  void SetByMonster(int actorKey, const std::string& tierText, const std::string& levelText, bool active);
  // The kill gauge and the rank texts of a monster whose rewards reached
  // lastRewardRank. Without a next kill count (none or not above 0) the
  // gauge is full once a kill was made, else empty.
  void SetMonsterGaugeAndRpPoint(int lastRewardRank, int nextkillCount, int maxRank, int curRankKillCount,
                                 bool isMaxRank);
  void SetViewRarity(bool show);
  // The rarity marks shown: those in the list; every one for an empty list.
  void SetRaritySlot(const std::vector<int>* rarities);
  void SetRedDot(bool on);
  void SetQuestionImage(bool on);
  void SetSelected(bool /*selected*/) {}
  void SetOnClick(Click callback, const std::string& sound_path);
  void OnClick();
  int ShownRarity() const { return shownRarity_; }
  bool IsGrey() const { return grey_; }

 private:
  void SetActive(const engine::Ref<engine::SceneObject>& object, bool on);
  void DrawActor(int actorKey, const std::string& tierText, const std::string& levelText, bool active);

  Click _onClickListener;
  int shownRarity_ = 0;
  int shownActor_ = 0;
  bool grey_ = false;
};
