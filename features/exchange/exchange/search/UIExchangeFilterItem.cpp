/*
 * Builds one toggle row of a filter list, places it in a grid by its index, and reports changes of
 * its toggle through onChanged together with that index.
 */
#include "features/exchange/exchange/search/UIExchangeFilterItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::Exchange {

namespace {}  // namespace

UIExchangeFilterItem* UIExchangeFilterItem::Build(engine::Transform* parent, int index) {
  engine::Image* back =
      UiParts::Panel(parent, "UIExchangeFilterItem", {200, 48}, {-300.0f + 210.0f * (index % 4), -60.0f * (index / 4)},
                     UITheme::IndigoPanel(0.25f));
  auto* item = back->sceneObject()->AddComponent<UIExchangeFilterItem>();
  item->_toggle = back->sceneObject()->AddComponent<engine::Toggle>();
  item->_toggle->SetGraphic(UiParts::Panel(back->transform(), "Mark", {16, 16}, {-85, 0}, UITheme::IndigoPanel(0.95f)));
  item->_textTitle = UiParts::WithoutMarkup(
      UiParts::RichLabel(back->transform(), "Title", {160, 44}, {16, 0}, UITheme::kFontBody));
  item->_index = index;
  const engine::Ref<UIExchangeFilterItem> self(item);
  item->_toggle->onValueChanged.Add([self](bool on) {
    // The index is read when the toggle changes, so a later SetData also changes what is reported.
    if (self && self->onChanged) self->onChanged(self->_index, on);
  });
  return item;
}

void UIExchangeFilterItem::SetData(int index, const std::string& titleKey) {
  _index = index;
  UiParts::SetText(_textTitle.Get(), std::string(StringsFace::TextByCache(titleKey)));
}

void UIExchangeFilterItem::SetToggle(bool isOn) {
  // Set silently: a notification would run onChanged and treat the list's own update as a tap by
  // the player.
  if (_toggle) _toggle->SetIsOnWithoutNotify(isOn);
}

bool UIExchangeFilterItem::IsOn() const { return _toggle && _toggle->isOn(); }

std::string UIExchangeFilterItem::GetTitle() const { return _textTitle ? _textTitle->text() : std::string(); }

}  // namespace UI::Exchange
