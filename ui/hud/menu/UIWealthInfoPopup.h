/*
 * Declares the popup and the constants it is registered and built with. The caller fills it
 * through SetData and may pass extra inside objects; the list itself appears later, from a routine
 * launched in Start.
 */
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class RecyclingListItem;
class RecyclingListView;
class ScrollRect;
class SceneObject;
class Text;
}  // namespace engine

namespace UI::HUD::WealthInfo {

// The resource bar's list popup: every resource of the list table in a
// scroll list. A press outside it (and outside the objects the bar counts
// as inside) closes it.
class UIWealthInfoPopup : public Core::UI::BaseUIView<UIWealthInfoPopup> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/UIWealthInfoPopup";
  static constexpr const char* kBuilder = "UIWealthInfoPopup";
  static constexpr const char* kRowTemplate = "UIWealthInfoItem";
  static constexpr int kRowsUpFront = 10;
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIWealthInfoPopup", .Path = kTemplatePath, .Layer = Core::UI::Layer::Directing};
  }
  // Creates the parts under the root and sets the four public Refs below, which Awake and Start
  // rely on.
  static void BuildTemplate(engine::SceneObject& root);

  void SetData();
  // Replaces any earlier objects; OnDisable drops them, so they must be passed again for each
  // showing.
  void SetExtraInsideArea(std::vector<engine::Ref<engine::SceneObject>> area);
  void Hide();

  const std::vector<int>& ItemKeys() const { return _wealthItemKeyList; }
  // Null until the end-of-frame routine has built the list.
  engine::RecyclingListView* ScrollView() const { return _uiWealthScrollView.Get(); }

  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::SceneObject> _touchArea;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void InitControl();
  engine::Routine BuildListAtEndOfFrame();
  void GetItem(engine::RecyclingListItem* row, int index);
  bool IsPressOutside() const;

  bool _isInit = false;
  // Filled by the first SetData that finds rows; a row's index in the scroll list is its index
  // here.
  std::vector<int> _wealthItemKeyList;
  engine::Ref<engine::RecyclingListView> _uiWealthScrollView;
  std::vector<engine::Ref<engine::SceneObject>> _extraInsideArea;
  bool _hasExtraInsideArea = false;
};

}  // namespace UI::HUD::WealthInfo
