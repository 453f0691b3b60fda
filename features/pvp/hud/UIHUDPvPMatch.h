#pragma once

#include <memory>

#include "data/rows/GamePvpTypeData.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/pvp/hud/RankState.h"
#include "features/pvp/model/PvpTypes.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
}  // namespace engine

class UIResourceBar;

namespace Core::UI::View::Element {
class ElementProductionEdgeClose;
}  // namespace Core::UI::View::Element

namespace UI::HUD::Pvp {

// The match panel of the arena's HUD while the player may queue: the
// player's grade and rating, the ranked button (open while a season runs,
// a ticket is owned, no friendly search is under way and the ranked period
// is open) and the friendly button; each starts a search of its kind, or
// cancels the search under way. Follows the PvP state while shown, with
// the grade's icon, the raid ticket's holdings and the PvP notice's red dot.
// It slides out past the screen's edge before it goes.
class UIHUDPvPMatch : public Core::UI::BaseUIView<UIHUDPvPMatch> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/Pvp/UIHUDPvPMatch";
  static constexpr const char* kBuilder = "UIHUDPvPMatch";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIHUDPvPMatch", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  UIHUDPvPMatch* Set(const GamePvpTypeData::ConstPtr& type);
  void SetMatchableRank(RankState state);
  void RefreshPvpState(UI::PVP::PvpState state);
  // The red dot follows the notice "pvp_notice".
  void RefreshReddot();
  static constexpr const char* kNoticeKey = "pvp_notice";
  void OnClickRank();
  void OnClickFriendly();

  engine::Ref<engine::RichTextLabel> _ratingCaption, _gradeText, _ratingText, _rankLabel, _friendlyLabel;
  engine::Ref<engine::Button> _rankButton, _friendlyButton;
  engine::Ref<engine::Image> _gradeIcon;
  engine::Ref<engine::SceneObject> _redDot;
  engine::Ref<UIResourceBar> _resourceView;
  engine::Ref<Core::UI::View::Element::ElementProductionEdgeClose> _edgeClose;
  static constexpr float kEdgeCloseSeconds = 0.2f;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  engine::Routine OnOpenAnimation() override;
  engine::Routine OnCloseAnimation() override;

 private:
  void Search(UI::PVP::MatchType kind, int stadium);
  bool IsMatching() const;

  UI::PVP::PvpState _pvpState = UI::PVP::PvpState::None;
  RankState _rankState;
  GamePvpTypeData::ConstPtr _currentPvpType;
  // The raid type's ticket item (-1 without its row).
  int _ticketItemKey = -1;
  engine::EventToken _stateToken;
  int _noticeToken = 0;
  bool _subscribed = false;
};

}  // namespace UI::HUD::Pvp
