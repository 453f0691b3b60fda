/*
 * Shows the search's filter groups as toggle lists and answers once with the edited or the
 * untouched groups. SetFilterData copies the groups and builds one toggle list for each. Taps
 * change only those lists, and Hide writes them into the copy when the player confirms, closes the
 * window and then calls the callback.
 */
#include "features/exchange/exchange/search/UIExchangeFilterMainPopup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::Exchange {

namespace {

constexpr float kGroupHeight = 140.0f;

}  // namespace

void UIExchangeFilterMainPopup::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  auto* popup = root.AddComponent<UIExchangeFilterMainPopup>();
  const UITheme::PopupButtons buttons = UITheme::PopupFrame(root.transform(), "exchange_search_filter");
  popup->_buttonBackground = buttons.background;
  popup->_buttonReset = buttons.reset;
  popup->_buttonCancel = buttons.cancel;
  popup->_buttonConfirm = buttons.confirm;
  engine::Transform* groups = nullptr;
  popup->_groupList = UiParts::ListArea(root.transform(), "Groups", {860, 440}, {0, 20}, UiParts::Flow::Down, &groups);
  popup->_groupRoot = groups->sceneObject();
}

std::string UIExchangeFilterMainPopup::GetGroupTitle(const std::string& groupType) {
  if (groupType == "tier") return "invenUI_tier";
  if (groupType == "rarity") return "comn_grade";
  if (groupType == "enchant") return "enchant_title";
  if (groupType == "attribute") return "smUI_filter_element";
  if (groupType == "skill") return "comn_item_skill";
  // An unknown kind still gets a title, so its group is shown and not dropped.
  return "comn_none";
}

void UIExchangeFilterMainPopup::InitControl() {
  // SetFilterData calls this each time, and the guard keeps a second call from wiring the buttons
  // twice.
  if (_isInit) return;
  _isInit = true;
  const engine::Ref<UIExchangeFilterMainPopup> self(this);
  UITheme::WirePopup(
      {_buttonBackground.Get(), _buttonReset.Get(), _buttonCancel.Get(), _buttonConfirm.Get()},
      [self] {
        if (self) self->Hide(true);
      },
      [self] {
        if (self) self->OnClickReset();
      },
      [self] {
        if (self) self->Hide(false);
      });
}

void UIExchangeFilterMainPopup::SetFilterData(const std::vector<FilterGroupMainOption>& filterList,
                                              CloseCallback closeCallback) {
  InitControl();
  _closeCallback = std::move(closeCallback);
  _working = filterList;
  _groups.clear();
  for (int i = 0; i < static_cast<int>(_working.size()); ++i) {
    const FilterGroupMainOption& group = _working[i];
    // Groups are stacked downwards from the top edge by their index: the third one, index 2,
    // starts at -280.
    engine::SceneObject* area = engine::RectLayout::At({0.5f, 1.0f}, {0, -kGroupHeight * static_cast<float>(i)},
                                                       {860, kGroupHeight})
                                    .Place(UiParts::Rect(_groupRoot ? _groupRoot->transform() : transform(),
                                                         "UIExchangeFilterGroupItem", {860, kGroupHeight}));
    UiParts::WithoutMarkup(
        UiParts::RichLabel(area->transform(), "GroupTitle", {200, 40}, {-320, 50}, UITheme::kFontBody))
        ->SetText(StringsFace::TextByCache(GetGroupTitle(group._filterType)));
    std::vector<bool> chosen;
    // Turns the chosen values into one flag per option, in option order: options 1, 2, 3 with
    // value 2 chosen give false, true, false.
    for (std::int32_t option : group._optionList) {
      chosen.push_back(std::find(group._optionValues.begin(), group._optionValues.end(), option) !=
                       group._optionValues.end());
    }
    auto toggles = std::make_unique<ExchangeFilterToggles>();
    toggles->Build(area->transform(), "comn_all", group._optionStringList, chosen);
    // Held by pointer because the rows' handlers keep the address of their toggle list, which must
    // not change when this vector grows.
    _groups.push_back(std::move(toggles));
  }
  if (engine::RectTransform* content = _groupRoot ? engine::RectTransform::Of(_groupRoot.Get()) : nullptr) {
    // The scrolled content is as tall as its groups: five need 700, more than the 440 of the list
    // area.
    content->SetSizeDelta({860, kGroupHeight * static_cast<float>(_working.size())});
  }
}

ExchangeFilterToggles* UIExchangeFilterMainPopup::Group(int index) {
  return index >= 0 && index < static_cast<int>(_groups.size()) ? _groups[index].get() : nullptr;
}

void UIExchangeFilterMainPopup::OnClickReset() {
  for (const auto& group : _groups) group->Reset();
}

void UIExchangeFilterMainPopup::Hide(bool isConfirm) {
  if (isConfirm) {
    // The working choices become the groups' chosen values, in option order.
    for (std::size_t i = 0; i < _working.size() && i < _groups.size(); ++i) {
      FilterGroupMainOption& group = _working[i];
      // Emptied first, because the loop below appends: without it the old values would stay beside
      // the new ones.
      group.ClearSelectOptions();
      const std::vector<bool>& chosen = _groups[i]->Chosen();
      for (std::size_t o = 0; o < group._optionList.size() && o < chosen.size(); ++o) {
        if (chosen[o]) group._optionValues.push_back(group._optionList[o]);
      }
    }
  }
  // Taken out of the member before closing, so that a second Hide, even one made during the close,
  // finds no callback and the caller is answered once.
  CloseCallback callback = std::move(_closeCallback);
  _closeCallback = nullptr;
  // The answer is a local copy, so the callback does not depend on this popup after Close, and may
  // fill it again without changing the list it is reading.
  const std::vector<FilterGroupMainOption> result = _working;
  Close();
  if (callback) callback(isConfirm, result);
}

bool UIExchangeFilterMainPopup::IsShow() const { return sceneObject() && sceneObject()->activeInHierarchy(); }

}  // namespace UI::Exchange
