#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "net/connector/records/control_content.pb.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace UI::HUD::Pvp {

// The outcome of a match: win, lose or draw, the grade before and after,
// the point total with the points gained or lost (counted to their new
// values by the point animation), the match's rewards and the first-time
// grade rewards. Showing it reports the result view to the server. The
// dim button closes it.
//
// Its show animation plays when the view starts and again after each later
// Set: the points count from its start (kPointSeconds long), the grade
// pictures come in at three key frames (OnPlaySoundRank at kRankInAt) and
// the rewards come out last (OnPlaySoundRewardOut at kRewardOutAt).
class UIHUDPvPResult : public Core::UI::BaseUIView<UIHUDPvPResult> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/Pvp/UIHUDPvPResult";
  static constexpr const char* kBuilder = "UIHUDPvPResult";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIHUDPvPResult", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  // The PvP type key reported with the view.
  UIHUDPvPResult* Set(const KVNF::PCControlPvp_Result& result,
                      const std::vector<KVNF::PvpFirstRewardInfo>& first_rank_up_reward, int pvpTypeKey);
  static constexpr float kPointSeconds = 1.0f;
  static constexpr float kRankInAt[] = {0.2f, 0.4f, 0.6f};
  static constexpr float kRewardOutAt = 1.2f;
  void OnPointAnimation(float duration);
  void OnPlaySoundRank();
  void OnPlaySoundRewardOut();

  // "{0}{1}" with "+" for a gain, nothing for a loss.
  static std::string AdditionText(float value);
  // The grade's name and "pvpUI_pvpLP", or "pvpUI_pvpLP" alone without the grade's row.
  static std::string TotalFormat(int rank);
  const KVNF::PCControlPvp_Result& Result() const { return _pcControlPvpResult; }

  engine::Ref<engine::Button> _dimButton;
  engine::Ref<engine::RichTextLabel> _resultLabel, _totalLabel, _addLabel;
  // The grade before and after as grade pictures, with the arrow between.
  engine::Ref<engine::Image> _beforeRank, _arrow, _currentRank;
  engine::Ref<engine::SceneObject> _rankUpGroup, _pvpRewardGroup;
  engine::Ref<engine::RichTextLabel> _rankUpCaption, _pvpRewardCaption;
  // Where the reward item icons go, and the icons in use under each.
  engine::Ref<engine::Transform> _rankUpItemParent, _pvpRewardItemParent;
  std::vector<engine::Ref<engine::SceneObject>> _rankUpItems, _pvpRewardItems;
  // Where a reward's tooltip opens.
  engine::Ref<engine::Transform> _tooltipAnchor;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // Every icon in use back to the pool; then one icon from the pool per
  // reward under the parent, in order, a touch opening its tooltip.
  void ReturnItems();
  void ShowItems(engine::Transform* parent, std::vector<engine::Ref<engine::SceneObject>>& shown,
                 const std::vector<const KVNF::InvenItem*>& items);
  engine::SceneObject* TakeItem(engine::Transform* parent);
  void ShowPoints(float add, float total);
  void ShowAddition(float add);
  void ShowTotal(float total);
  // The show animation from its first key frame.
  void PlayShowAnimation();
  engine::Routine ShowAnimation();

  KVNF::PCControlPvp_Result _pcControlPvpResult;
  bool _isRankChange = false;
  int _rankChangeViewCount = 0;
  int _rewaldCount = 0;
  // The point animation: its length, the time into it and the values shown last.
  float _pointDuration = 0, _pointTime = 0;
  bool _pointPlaying = false;
  float _shownAdd = 0, _shownTotal = 0;
  std::vector<engine::Ref<engine::SceneObject>> _poolItem;
  bool _started = false;
  engine::RoutineHandle _showAnimation;
};

}  // namespace UI::HUD::Pvp
