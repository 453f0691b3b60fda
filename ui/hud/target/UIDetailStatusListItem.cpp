/*
 * Builds and fills one cell that holds two alternative contents, a group title and a stat row, of
 * which each fill method shows one and hides the other. Build() wires the parts while the cell is
 * inactive, and Awake() then hooks the detail button once. Both SetData() overloads go through
 * ShowStat(), which stores the action that the button's handler looks up when it is clicked. A
 * cell can therefore be refilled any number of times without touching the handler.
 */
#include "ui/hud/target/UIDetailStatusListItem.h"

#include "data/strings/GameStringData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fmt/format.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace {


// Sets text and colour together and does nothing when the label is gone.
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text, const engine::Color& colour) {
  if (engine::Text* t = label.Get()) {
    t->SetText(text);
    t->SetColor(colour);
  }
}

}  // namespace

engine::SceneObject* UIDetailStatusListItem::Build(engine::Transform* parent) {
  engine::SceneObject* cell = UiParts::Rect(parent, "UIDetailStatusListItem", {520, 48});
  const bool wasActive = cell->activeSelf();
  // Awake() reads _detailButton, so the cell is switched off before the component is added and
  // gets its former state back only when all parts are assigned. Were Awake() to run at
  // AddComponent, it would find no button and the clicks would go nowhere.
  cell->SetActive(false);
  auto* item = cell->AddComponent<UIDetailStatusListItem>();
  engine::SceneObject* row = UiParts::Rect(cell->transform(), "_statRow", {520, 48});
  item->_statRow = row;
  item->_nameText = UiParts::Rect(row->transform(), "_nameText", {260, 40}, {-120, 0})->AddComponent<engine::Text>();
  item->_valueText = UiParts::Rect(row->transform(), "_valueText", {160, 40}, {110, 0})->AddComponent<engine::Text>();
  engine::SceneObject* button = UiParts::Rect(row->transform(), "_detailButton", {40, 40}, {230, 0});
  button->AddComponent<engine::Image>();
  item->_detailButton = button->AddComponent<engine::Button>();
  item->_bar = UiParts::Rect(row->transform(), "_bar", {520, 2});
  engine::SceneObject* title = UiParts::Rect(cell->transform(), "_groupTitle", {520, 48});
  item->_groupTitle = title;
  item->_groupTitleText = UiParts::Rect(title->transform(), "_groupTitleText", {500, 40})->AddComponent<engine::Text>();
  cell->SetActive(wasActive);
  return cell;
}

// The handler holds a Ref and tests it, since a click may arrive after the item is gone. It reads
// _buttonAction at click time, so the latest SetData() decides what happens; with an empty action
// only the sound plays.
void UIDetailStatusListItem::Awake() {
  engine::Ref<UIDetailStatusListItem> self(this);
  if (engine::Button* button = _detailButton.Get())
    button->onClick.Add([self] {
      if (!self) return;
      EngineEventExtensions::Play(UISoundType::ButtonClick | UISoundType::PopupOpen);
      if (self->_buttonAction) self->_buttonAction();
    });
}

// The name is a string key that is looked up here. The separator and the stored button action keep
// their state.
void UIDetailStatusListItem::SetGroupData(const std::string& groupName) {
  if (engine::SceneObject* title = _groupTitle.Get()) title->SetActive(true);
  if (engine::SceneObject* row = _statRow.Get()) row->SetActive(false);
  if (engine::Text* label = _groupTitleText.Get()) label->SetText(StringsFace::Text(groupName));
}

// Replaces the stored action even when the button is hidden, so no action of an earlier stat
// survives a refill.
void UIDetailStatusListItem::ShowStat(std::function<void()> buttonAction, bool hasButton, const engine::Color& colour) {
  if (engine::SceneObject* row = _statRow.Get()) row->SetActive(true);
  if (engine::SceneObject* title = _groupTitle.Get()) title->SetActive(false);
  _buttonAction = std::move(buttonAction);
  if (engine::Button* button = _detailButton.Get()) button->sceneObject()->SetActive(hasButton);
  if (engine::Text* name = _nameText.Get()) name->SetColor(colour);
  if (engine::Text* value = _valueText.Get()) value->SetColor(colour);
}

// The stat name and a non-empty format are string keys. With an empty format the number is printed
// plainly, so 12.5 becomes "12.5"; otherwise it is inserted into the looked-up pattern. Only
// design 2 gets the highlight colour.
void UIDetailStatusListItem::SetData(const std::string& statName, const std::string& format, double fvalue,
                                     std::function<void()> buttonAction, int design, bool hasButton) {
  const engine::Color& colour = design == kHighlightDesign ? highlightTextColor : normalTextColor;
  ShowStat(std::move(buttonAction), hasButton, colour);
  SetLabel(_nameText, StringsFace::Text(statName), colour);
  const std::string value = format.empty()
                                ? fmt::format("{}", fvalue)
                                : GameStringData::InsertValueAtPatternString(StringsFace::Text(format), fvalue, true);
  SetLabel(_valueText, value, colour);
}

// Takes finished texts: neither string is looked up, and the design has no effect on the colour.
void UIDetailStatusListItem::SetData(const std::string& statName, const std::string& svalue,
                                     std::function<void()> buttonAction, int /*design*/, bool hasButton) {
  ShowStat(std::move(buttonAction), hasButton, normalTextColor);
  SetLabel(_nameText, statName, normalTextColor);
  SetLabel(_valueText, svalue, normalTextColor);
}

// Leaves the stat row active but with empty labels, no button and no action, and hides a group
// title shown before.
void UIDetailStatusListItem::Clear() {
  SetData(std::string(), std::string(), nullptr, 0, false);
  HideBar();
}

void UIDetailStatusListItem::ShowBar() {
  if (engine::SceneObject* bar = _bar.Get()) bar->SetActive(true);
}

void UIDetailStatusListItem::HideBar() {
  if (engine::SceneObject* bar = _bar.Get()) bar->SetActive(false);
}
