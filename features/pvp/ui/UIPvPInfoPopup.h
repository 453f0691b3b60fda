#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Slider;
}  // namespace engine

namespace UI::PVP {
class UIViewPvpRewardInformation;
}  // namespace UI::PVP
class UICatagoryTab;
class UIPvPMyInfo;
class UIPvPSeasonInfo;

// The arena's information popup over the PvP window, on three pages: the
// player's records (current grade and points, this and the previous
// season's best), the reward table of the window's PvP type, and the
// season (its number, today's ranked-match open times); a gauge counts the
// season down. A single default instance, released when hidden.
class UIPvPInfoPopup : public KVUI::UITemplateBehaviour<UIPvPInfoPopup>, public ISubLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/PvP/UIPvPInfoPopup";
  static constexpr const char* kBuilder = "UIPvPInfoPopup";
  static constexpr float RATINGBAROFFSET = 0.891f;
  static constexpr float RATINGBAROFFSET2 = 0.1f;
  static constexpr std::int64_t kWeekSeconds = 604800;
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  // Opens the default instance on page 0 (my info), 1 (rewards) or 2 (season).
  static UIPvPInfoPopup* Show(int index);
  // The default instance, when there is one.
  static void HideDefault();
  static bool IsShowDefault();
  void Hide() override;
  bool IsShow() const override;

  void ShowPage(int index);
  int Page() const { return _page; }
  // The gauge's fill for the seconds left in the season.
  static float GaugeFill(std::int64_t secondsLeft) {
    return static_cast<float>(secondsLeft) / static_cast<float>(kWeekSeconds) * RATINGBAROFFSET + RATINGBAROFFSET2;
  }

  engine::Ref<engine::RichTextLabel> _title, _seasonRemain, _gaugeText;
  engine::Ref<engine::Slider> _gauge;
  // The close button and the dimmed background behind the body both close.
  engine::Ref<engine::Button> _closeButton, _dimButton;
  // The tab group: the shown page's caption in the selected colour, the
  // others white; a change of tab switches the page.
  engine::Ref<UICatagoryTab> _tabs;
  static constexpr engine::Color kSelectedTabCaption{1.0f, 0.82f, 0.35f, 1.0f};
  std::vector<engine::Ref<engine::SceneObject>> _pages;
  engine::Ref<UIPvPMyInfo> _myInfo;
  engine::Ref<UI::PVP::UIViewPvpRewardInformation> _rewards;
  engine::Ref<UIPvPSeasonInfo> _seasonInfo;

 protected:
  void Awake() override;
  void Update() override;

 private:
  // Built at the first show, with that show's page selected silently.
  void BuildTabs(int index);
  int _page = 0;
  bool _tabsBuilt = false;
  float _startup = 0;
  std::int64_t _remainSec = 0;
};
