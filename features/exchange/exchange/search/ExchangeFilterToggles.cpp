/*
 * Keeps the choice of one filter list and makes its toggle rows follow it. A row's change goes
 * through OnToggle into the choice, and Show then writes the whole choice back to the rows.
 */
#include "features/exchange/exchange/search/ExchangeFilterToggles.h"

#include <algorithm>

#include "features/exchange/exchange/search/UIExchangeFilterItem.h"
#include "services/PlatformFace.h"
#include "util/EngineEventExtensions.h"

namespace UI::Exchange {

namespace {
}  // namespace

void ExchangeFilterToggles::Build(engine::Transform* parent, const std::string& allTitle,
                                  const std::vector<std::string>& titles, std::vector<bool> chosen) {
  chosen_ = std::move(chosen);
  // One flag per title: missing flags count as not chosen, surplus ones are dropped.
  chosen_.resize(titles.size(), false);
  items_.clear();
  for (int i = 0; i <= static_cast<int>(titles.size()); ++i) {
    UIExchangeFilterItem* item = UIExchangeFilterItem::Build(parent, i);
    item->SetData(i, i == 0 ? allTitle : titles[i - 1]);
    // The handler holds this object's address, so the object must not move or die while its rows
    // can still report changes.
    item->onChanged = [this](int index, bool on) {
      EngineEventExtensions::Play(UISoundType::Select);
      OnToggle(index, on);
    };
    items_.push_back(item);
  }
  Show();
}

void ExchangeFilterToggles::OnToggle(int index, bool on) {
  if (index <= 0) {
    Clear();
    return;
  }
  // Row numbers are one ahead of the flags: with three options, row 3 is valid and sets flag 2.
  if (index > static_cast<int>(chosen_.size())) return;
  chosen_[index - 1] = on;
  Show();
}

void ExchangeFilterToggles::Clear() {
  std::fill(chosen_.begin(), chosen_.end(), false);
  Show();
}

void ExchangeFilterToggles::Reset() {
  // Setting the toggles to match raises the change of the first one that
  // flips; its handler leaves every other toggle matching already, so one
  // select sound plays, and none when nothing was chosen.
  const bool changes = !IsOn(0);
  // Whether anything changes had to be read before this, since afterwards All is on in any case.
  Clear();
  if (changes) EngineEventExtensions::Play(UISoundType::Select);
}

bool ExchangeFilterToggles::IsOn(int index) const {
  if (index == 0) return std::none_of(chosen_.begin(), chosen_.end(), [](bool c) { return c; });
  return index > 0 && index <= static_cast<int>(chosen_.size()) && chosen_[index - 1];
}

void ExchangeFilterToggles::Show() {
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    if (UIExchangeFilterItem* item = items_[i].Get()) item->SetToggle(IsOn(i));
  }
}

}  // namespace UI::Exchange
