#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine
namespace KVNF {
class sc_pvp_best_rank_res;
}  // namespace KVNF
class UIGradeIcon;

// The information popup's records page: the player's current grade and
// points, this season's best and the previous season's best, each with its
// grade icon. Hidden until the best records of the PvP window's type arrive.
class UIPvPMyInfo : public UIWindow {
 public:
  static UIPvPMyInfo* Build(engine::Transform* parent);

  // Asks for the best records of the PvP window's selected type; the page
  // shows once they arrive.
  void Show();
  // Fills the three blocks from the PvP data and shows the page.
  void SetBestRecords(const KVNF::sc_pvp_best_rank_res& reply);

  engine::Ref<engine::SceneObject> _root;
  engine::Ref<engine::RichTextLabel> _currentCaption, _myRankingCaption;
  engine::Ref<engine::RichTextLabel> _current, _best, _previous;
  engine::Ref<UIGradeIcon> _currentIcon, _bestIcon, _previousIcon;
  engine::Ref<engine::SceneObject> _activeBg, _inactiveBg;

 private:
  static std::string GradeLine(const char* captionKey, float points, int grade);

  bool _shownOnce = false;
};
