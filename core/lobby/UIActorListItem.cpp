/*
 * Builds one list row and switches it between three looks, each a button that fills the whole row.
 * ShowLook turns exactly one of them on, and the state of the empty button doubles as the row's
 * record of being empty. Set writes the same texts into both filled looks, so a later SetSelected
 * only has to swap buttons. Clicks go out through the two callbacks, and the row's preview actor
 * is given back in Clear, which also runs when the row is destroyed.
 */
#include "core/lobby/UIActorListItem.h"

#include <fmt/format.h>

#include "core/MirelHelper.h"
#include "services/ActorsFace.h"
#include "data/rows/GameActorData.h"
#include "engine/ui/Image.h"
#include "core/lobby/LobbyColours.h"
#include "ui/framework/UiParts.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextStyle.h"
#include "util/EngineEventExtensions.h"

namespace {


// A row's size in the list.
constexpr float kRowWidth = 460.0f;
constexpr float kRowHeight = 120.0f;

// The level over the name, at the left of a row's button.
void RowTexts(engine::Button* button, engine::Text*& level, engine::Text*& name, const std::string& levelName,
              const std::string& nameName) {
  using engine::RectLayout;
  engine::Transform* t = button->transform();
  level = engine::TextStyle{26, engine::TextAnchor::MiddleLeft}.Apply(
      RectLayout::At({0, 1}, {24, -10}, {300, 40}).Place(UiParts::MarkupLabel(t, levelName)));
  name = engine::TextStyle{36, engine::TextAnchor::MiddleLeft}.Apply(
      RectLayout::At({0, 0}, {24, 12}, {360, 56}).Place(UiParts::MarkupLabel(t, nameName)));
}

engine::Button* RowButton(engine::Transform* row, const std::string& name, const engine::Color& color) {
  engine::Button* button = engine::RectLayout::Fill().Place(UiParts::Button(row, name, color));
  return button;
}

void SetActive(const engine::Ref<engine::Button>& button, bool active) {
  // An unset reference is skipped, so a row that lacks a piece still handles the rest.
  if (engine::Button* b = button.Get()) b->sceneObject()->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}

}  // namespace

UIActorListItem* UIActorListItem::Build(engine::Transform* parent, const std::string& name) {
  engine::SceneObject* row =
      engine::RectLayout::At({0.5f, 1}, {}, {kRowWidth, kRowHeight}).Place(UiParts::Rect(parent, name));
  engine::Transform* t = row->transform();
  // The three buttons cover the same area and all start active; the row shows a proper look only
  // after Set or SetEmpty has run.
  engine::Button* empty = RowButton(t, "EmptyBtn", LobbyColours::kEmpty);
  engine::Button* selected = RowButton(t, "SelectedBtn", LobbyColours::kSelected);
  engine::Button* normal = RowButton(t, "NormalBtn", LobbyColours::kRow);
  engine::Text *enableLevel = nullptr, *enableName = nullptr, *disableLevel = nullptr, *disableName = nullptr;
  // Only the selected and the normal look get labels; the empty look has no text of its own.
  RowTexts(selected, enableLevel, enableName, "EnableLevelText", "EnableNameText");
  RowTexts(normal, disableLevel, disableName, "DisableLevelText", "DisableNameText");
  const engine::RectLayout mark = engine::RectLayout::At({1, 0.5f}, {-24, 0}, {48, 48});
  // The marks hang on the row and not on a button, so a change of look does not hide them. Both
  // share one place, and SetGender shows one at a time.
  engine::SceneObject* male = mark.Place(UiParts::Rect(t, "GenderM"));
  engine::SceneObject* female = mark.Place(UiParts::Rect(t, "GenderW"));
  // The references are in place before the component wakes and wires them.
  row->SetActive(false);
  UIActorListItem* item = row->AddComponent<UIActorListItem>();
  item->EmptyBtn = empty;
  item->SelectedBtn = selected;
  item->NormalBtn = normal;
  item->EnableLevelText = enableLevel;
  item->EnableNameText = enableName;
  item->DisableLevelText = disableLevel;
  item->DisableNameText = disableName;
  item->GenderMArray = {male};
  item->GenderWArray = {female};
  row->SetActive(true);
  return item;
}

void UIActorListItem::Awake() {
  // The callback is tested at each click and not here, so the lobby can set or replace it after
  // the row has woken.
  if (engine::Button* b = EmptyBtn.Get()) {
    EngineEventExtensions::AddListener(
        b->onClick, [this] { if (OnClickEmptyBtnEvent) OnClickEmptyBtnEvent(); }, UISoundType::SelectTab);
  }
  // The selected button gets no listener, so a click on the row already chosen raises no callback.
  if (engine::Button* b = NormalBtn.Get()) {
    EngineEventExtensions::AddListener(
        b->onClick, [this] { if (OnClickNormalBtnEvent) OnClickNormalBtnEvent(); }, UISoundType::SelectTab);
  }
}

void UIActorListItem::OnDestroy() { Clear(); }

// Pads to at least two digits and never cuts: 7 gives "Lv.07", 45 gives "Lv.45" and 100 gives
// "Lv.100".
std::string UIActorListItem::LevelText(int level) { return fmt::format("Lv.{:02d}", level); }

void UIActorListItem::Set(int level, const std::string& nickname, bool selected) {
  SetText(EnableNameText, nickname);
  SetText(DisableNameText, nickname);
  const std::string levelText = LevelText(level);
  SetText(EnableLevelText, levelText);
  SetText(DisableLevelText, levelText);
  ShowLook(false, selected);
}

// Changes the look alone. The texts, gender marks, preview actor and actor row keep their values
// until SetGender, Set or Clear changes them.
void UIActorListItem::SetEmpty() { ShowLook(true, false); }

void UIActorListItem::SetGender(int gender) {
  // A value other than 0 or 1, such as -1, hides the marks of both lists.
  for (auto& o : GenderMArray) {
    if (engine::SceneObject* obj = o.Get()) obj->SetActive(gender == 0);
  }
  for (auto& o : GenderWArray) {
    if (engine::SceneObject* obj = o.Get()) obj->SetActive(gender == 1);
  }
}

void UIActorListItem::SetSelected(bool selected) {
  // Without this check ShowLook would turn the empty look off and bring up whatever texts the
  // labels last held.
  if (IsEmpty()) return;
  ShowLook(false, selected);
}

bool UIActorListItem::IsEmpty() const {
  const engine::Button* b = EmptyBtn.Get();
  // Reads the button's own flag, so the answer stays right while the whole list is hidden. A row
  // without an empty button counts as filled.
  return b && b->sceneObject()->activeSelf();
}

void UIActorListItem::Clear() {
  // The actor service is left alone during shutdown, when the row's destruction also ends up here.
  if (_DummyActor != 0 && !MirelHelper::IsShuttingDown()) {
    ActorsFace::Get().RemoveDummyActor(_DummyActor);
  }
  // With the id back at 0 a second Clear, such as the one from OnDestroy, does not remove the
  // actor again.
  _DummyActor = 0;
  _ActorData.reset();
}

void UIActorListItem::ShowLook(bool empty, bool selected) {
  // Empty wins over selected: (true, true) shows only the empty button, (false, true) the selected
  // one and (false, false) the normal one.
  SetActive(EmptyBtn, empty);
  SetActive(SelectedBtn, !empty && selected);
  SetActive(NormalBtn, !empty && !selected);
}
