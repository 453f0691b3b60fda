/*
 * Runs the quick menu panel, which slides in at the right edge and lists the quick menu rows
 * grouped by line. BuildTemplate creates the parts and stores references to them, Awake groups the
 * data rows and connects the buttons, and Start then gives the number of groups to the recycling
 * list, which asks OnRefreshList to fill each row it shows. Start depends on the grouping done in
 * Awake. The close button, a release outside the panel and both caption buttons end in Close.
 */
#include "ui/hud/menu/UIHUDQuickMenu.h"


#include "data/rows/GameQuickMenuData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/SettingsFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/ElementProductionEdgeClose.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/UIHUDMenu.h"
#include "ui/hud/menu/UIViewQuickMenuLine.h"
#include "ui/hud/target/HudPointer.h"
#include "util/EngineEventExtensions.h"

namespace UI::HUD::Menu {

namespace {

using Core::UI::View::Element::ElementProductionEdgeClose;
using Core::UI::View::Element::PlayType;


// Shared by the two buttons at x -80 and 80: at 140 wide they span -150 to -10 and 10 to 150,
// which leaves a gap of 20 and stays inside the 340 wide panel.
constexpr engine::Vector2 kQuickMenuButtonSize{140, 60};
constexpr float kQuickMenuCaptionSize = 24;

// A button with its caption "Label" at `position` under the menu's root.
engine::Button* Captioned(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                          engine::Ref<engine::TextBase>& label) {
  // CaptionButton hands the caption back through this pointer, so that it can be aligned and kept
  // in `label` for Awake to fill with the localized text.
  engine::RichTextLabel* caption = nullptr;
  engine::Button* button = UiParts::CaptionButton(parent, name, kQuickMenuButtonSize, position, engine::Color::White(),
                                                  "Label", kQuickMenuCaptionSize, &caption);
  caption->SetAlignment(engine::TextAnchor::MiddleCenter);
  label = caption;
  return button;
}

}  // namespace

void UIHUDQuickMenu::BuildTemplate(engine::SceneObject& root) {
  // At the right edge, beside the HUD menu's row, which draws above it.
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) {
    rect->SetSizeDelta({340, 600});
    rect->SetAnchoredPosition({600, -60});
  }
  auto* view = root.AddComponent<UIHUDQuickMenu>();
  root.AddComponent<engine::Image>();
  view->_edgeSlide = root.AddComponent<ElementProductionEdgeClose>();
  view->_edgeSlide->SetCloseDirection(Core::UI::View::Element::CloseDirection::Right);
  view->_edgeSlide->SetDuration(0.2f);
  view->_edgeSlide->playTypeOnWake = PlayType::CloseToOpen;
  engine::SceneObject* area = UiParts::Rect(root.transform(), "LineList", {300, 440});
  view->_listView = RecyclingRows::List(*area);
  // Raised by 40 to make room for the buttons below: the list ends at -180, while the buttons
  // reach up to -220.
  engine::RectTransform::Of(area)->SetAnchoredPosition({0, 40});
  engine::SceneObject* close = UiParts::Rect(root.transform(), "CloseBtn", {40, 40});
  engine::RectTransform::Of(close)->SetAnchoredPosition({140, 270});
  close->AddComponent<engine::Image>();
  view->_closeButton = close->AddComponent<engine::Button>();
  view->_selectCharacterButton =
      Captioned("SelectCharacterBtn", root.transform(), {-80, -250}, view->_selectCharacterLabel);
  view->_optionButton = Captioned("OptionBtn", root.transform(), {80, -250}, view->_optionLabel);
}

// Gives the rect of the object that carries the edge slide. Update takes this rect as the panel's
// area when it decides whether a release was outside.
engine::RectTransform* UIHUDQuickMenu::MoveRectFrame() const {
  const ElementProductionEdgeClose* slide = _edgeSlide.Get();
  return slide ? engine::RectTransform::Of(slide->sceneObject()) : nullptr;
}

void UIHUDQuickMenu::Awake() {
  // Rows are appended below, so the map is emptied first to keep them from being listed twice.
  // Null rows are skipped, and rows of one line keep their order from the data list.
  _lines.clear();
  for (const auto& row : GameQuickMenuData::List())
    if (row) _lines[row->line].push_back(row);
  if (engine::TextBase* label = _selectCharacterLabel.Get()) label->SetText(StringsFace::Text("charCreate_UI_choice"));
  if (engine::TextBase* label = _optionLabel.Get()) label->SetText(StringsFace::Text("quickm_option"));
  // The listeners hold a checked reference instead of `this`, so a click that arrives after the
  // view is gone does nothing.
  engine::Ref<UIHUDQuickMenu> self(this);
  EngineEventExtensions::AddListener(
      _selectCharacterButton.Get(), [self] { if (self) self->OnClickSelectCharacter(); }, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_optionButton.Get(), [self] { if (self) self->OnClickOption(); }, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_closeButton.Get(), [self] { if (self) self->Close(); }, UISoundType::PopupClose);
}

void UIHUDQuickMenu::Start() {
  engine::RecyclingListView* list = _listView.Get();
  if (!list) return;
  engine::Ref<UIHUDQuickMenu> self(this);
  // The refresh callback is kept by the list and runs later, so both the menu and the list are
  // checked again on each call.
  engine::Ref<engine::RecyclingListView> view(list);
  RecyclingRows::Start(
      *list, UIViewQuickMenuLine::kTemplateName,
      [](engine::Transform* parent) { return UIViewQuickMenuLine::Build(parent); }, static_cast<int>(_lines.size()),
      [self, view](engine::RecyclingListItem* row, int index) {
        if (self && view) self->OnRefreshList(*view, row, index);
      });
}

void UIHUDQuickMenu::OnRefreshList(engine::RecyclingListView& listView, engine::RecyclingListItem* row, int index) {
  if (index < 0 || index >= static_cast<int>(_lines.size())) return;
  auto* line = row->sceneObject()->GetComponent<UIViewQuickMenuLine>();
  auto it = _lines.find(index + 1);
  const engine::RectTransform* rect = engine::RectTransform::Of(listView.sceneObject());
  if (line && it != _lines.end() && rect) line->Set(it->second, rect->rect().width);
}

// A release outside the panel closes it, but not during a normal tutorial.
void UIHUDQuickMenu::Update() {
  // Filled in by Released and read only after that call has returned true.
  engine::Vector2 point;
  if (!HudPointer::Released(point)) return;
  if (HudPointer::Inside(MoveRectFrame(), point)) return;
  if (TutorialsFace::Get().IsPlayingNormal()) return;
  Close();
}

// Kept in the close hook, so that the callers of Close need not restore the HUD menu's button
// themselves. The HUD menu may be absent, in which case there is nothing to restore.
void UIHUDQuickMenu::OnClose() {
  if (UIHUDMenu* menu = UIHUDMenu::Get()) menu->RestoreSubMenuButton();
}

engine::Routine UIHUDQuickMenu::OnCloseAnimation() { return ElementProductionEdgeClose::CloseAndWait(_edgeSlide); }

void UIHUDQuickMenu::OnClickSelectCharacter() {
  Close();
  // The return to character selection is sent from the popup's callback, not by the click itself.
  // The callback captures nothing, so it does not depend on this menu, which has already been told
  // to close.
  UIFrameworkFace::Get().OpenSectionPopup(StringsFace::Text("popUp_Restart_charSelect"),
                                          [] { MirelNetworkFieldServer::SendReturnToSelectPC(); });
}

void UIHUDQuickMenu::OnClickOption() {
  // As with character selection, the menu is closed before the next window opens.
  Close();
  SettingsFace::Get().OpenGameOptionWindow();
}

}  // namespace UI::HUD::Menu
