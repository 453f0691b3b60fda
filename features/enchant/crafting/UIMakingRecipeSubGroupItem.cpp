/*
 * Builds a list cell that keeps two complete looks, selected and deselected, stacked over one
 * button. BuildTemplate makes the parts and wires the press once; SetData then puts the same
 * caption in both looks and shows one of them, so a cell can be bound to another key without being
 * rebuilt. The press handler reads the stored callback at press time, so a new binding only has to
 * replace that callback.
 */
#include "features/enchant/crafting/UIMakingRecipeSubGroupItem.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/enchant/crafting/UIMakingRecipeItem.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace {

const engine::Color kSubGroupDeselectedLook(0.16f, 0.2f, 0.3f, 1.0f);
const engine::Color kSubGroupSelectedLook(0.85f, 0.55f, 0.15f, 1.0f);
const engine::Color kSubGroupStarLook(1.0f, 0.85f, 0.2f, 1.0f);

// A copy runs: the click may rebuild the list and bind this cell anew.
void SubGroupCallCopy(std::function<void()> call) {
  // Calling an empty std::function throws. A destroyed cell, or one that has no callback, arrives
  // here as empty.
  if (call) call();
}

}  // namespace

engine::SceneObject* UIMakingRecipeSubGroupItem::BuildTemplate(engine::Transform* parent) {
  engine::SceneObject* cell = UiParts::Rect(parent, "subGroupItemPanel", {220, 52});
  auto* item = cell->AddComponent<UIMakingRecipeSubGroupItem>();
  item->_button = UiParts::Button(cell->transform(), "button", {220, 52}, {0, 0}, kSubGroupDeselectedLook);
  // One pass builds each look from the same parts: false fills the deselected members, true the
  // selected ones. Neither is hidden here; that waits for SetData.
  for (bool selected : {false, true}) {
    engine::SceneObject* panel =
        UiParts::WithoutTouches(UiParts::Panel(cell->transform(), selected ? "selected" : "deselected", {220, 52},
                                               {0, 0}, selected ? kSubGroupSelectedLook : kSubGroupDeselectedLook))
            ->sceneObject();
    // The label lies over the button and only shows, as its panel does.
    engine::Text* label = UiParts::WithoutTouches(UiParts::Label(panel->transform(), "label", {170, 40}));
    engine::SceneObject* star =
        UiParts::WithoutTouches(UiParts::Panel(panel->transform(), "star", {28, 28}, {90, 0}, kSubGroupStarLook))->sceneObject();
    (selected ? item->_selectedPanel : item->_deselectedPanel) = panel;
    (selected ? item->_selectedLabel : item->_deselectedLabel) = label;
    (selected ? item->_selectedStar : item->_deselectedStar) = star;
  }
  // Has to come after _button is set: Wire marks itself done even when it finds no button, and a
  // later call would then add no listener.
  item->Wire();
  return cell;
}

void UIMakingRecipeSubGroupItem::Wire() {
  if (_isInit) return;
  _isInit = true;
  engine::Ref<UIMakingRecipeSubGroupItem> self(this);
  if (engine::Button* b = _button.Get()) {
    EngineEventExtensions::AddListener(b->onClick, [self] { SubGroupCallCopy(self ? self->_onClick : nullptr); },
                                       UISoundType::SelectTab);
  }
}

void UIMakingRecipeSubGroupItem::SetData(const std::string& key, bool selected, std::function<void()> onClick) {
  _label = key;
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    // The step's tap goes to the row's own control.
    engine::SceneObject* tap = _button ? _button->sceneObject() : sceneObject();
    TutorialsFace::Get().RegisterDynamicTarget(*tap, *this, *this, kTutorialTag);
  }
  _onClick = std::move(onClick);
  // The key is part of the string's name: "weapon" looks up "type_option2_weapon".
  const std::string caption = StringsFace::Text(CompositeFormat::Format("type_option2_{0}", {key}));
  for (engine::Text* label : {_selectedLabel.Get(), _deselectedLabel.Get()}) {
    if (label) label->SetText(caption);
  }
  // A substring match that minds case: "favorite" and "my_favorite" both get the star, "Favorite"
  // does not.
  const bool favorite = key.find("favorite") != std::string::npos;
  if (favorite) {
    _selectedStarSprite.Draw(_selectedStar.Get(), UIMakingRecipeItem::kStarSpritePath);
    _deselectedStarSprite.Draw(_deselectedStar.Get(), UIMakingRecipeItem::kStarSpritePath);
  }
  UiParts::Show(_selectedStar, favorite);
  UiParts::Show(_deselectedStar, favorite);
  UiParts::Show(_selectedPanel, selected);
  UiParts::Show(_deselectedPanel, !selected);
}

void UIMakingRecipeSubGroupItem::OnDestroy() {
  _selectedStarSprite.Release();
  _deselectedStarSprite.Release();
}

// Asks the panel itself, as no flag is stored. Before the first SetData the answer is just the
// state the panel was built in, and it is false once the panel is gone.
bool UIMakingRecipeSubGroupItem::IsSelected() const {
  const engine::SceneObject* panel = _selectedPanel.Get();
  return panel && panel->activeSelf();
}

TutorialDynamicValue UIMakingRecipeSubGroupItem::GetTutorialDynamicItemValue(int valueType,
                                                                             const std::string& /*tag_id*/) {
  // Tutorials get the raw key, not the translated caption. Other value types get -1.
  if (valueType == kKeyString) return _label;
  return -1;
}
