/*
 * Fills the book's first screen from the filter table and passes clicks, points and notices
 * between the book and the slots. Awake reads the table into an ordered list, and Set deals that
 * list out to the slots, so Awake has to run first. Points are matched by the key a slot received
 * in Set. A click travels back from the slot through OnClickSelectItem to CollectionSelected.
 */
#include "features/collections/book/UIPictorialSelectPanel.h"

#include <algorithm>

#include "data/rows/GamePictorialFilterData.h"
#include "engine/core/SceneObject.h"
#include "features/collections/book/PictorialGroupTabs.h"
#include "features/collections/book/UIPictorialCategory.h"
#include "features/collections/book/UIPictorialItemSlot.h"
#include "ui/framework/UiParts.h"

UIPictorialSelectPanel* UIPictorialSelectPanel::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIPictorialSelectPanel", {1280, 640}, {0, 0});
  auto* panel = root->AddComponent<UIPictorialSelectPanel>();
  static const char* kNames[kSlotCount] = {"Slot1", "Slot2", "Slot3", "Slot4"};
  for (int i = 0; i < kSlotCount; ++i) {
    // The slots stand 300 apart around the centre: -450, -150, 150 and 450.
    panel->uiPictorialItemSlotList.emplace_back(
        UIPictorialItemSlot::Build(root->transform(), kNames[i], -450.0f + 300.0f * static_cast<float>(i)));
  }
  panel->uiPictorialCategory = UI::PictorialBook::UIPictorialCategory::Build(root->transform(), kSlotCount, {0, 250});
  return panel;
}

void UIPictorialSelectPanel::Awake() {
  for (const auto& row : GamePictorialFilterData::GetCache()) {
    if (!row) continue;
    const int key = row->key;
    // A key that occurs twice keeps its first row. A vector of pairs is used because the order of
    // the table decides which slot a category gets.
    const bool known = std::any_of(_dicPictorialFilter.begin(), _dicPictorialFilter.end(),
                                   [key](const auto& entry) { return entry.first == key; });
    if (!known) _dicPictorialFilter.emplace_back(key, row->filter_string.str());
  }
}

template <class F>
void UIPictorialSelectPanel::ForEachSlot(F&& f) {
  for (const engine::Ref<UIPictorialItemSlot>& slot : uiPictorialItemSlotList) {
    if (UIPictorialItemSlot* s = slot.Get()) f(*s);
  }
}

void UIPictorialSelectPanel::Set() {
  // With three categories and four slots the count is 3 and the fourth slot is hidden. Categories
  // beyond the number of slots are not shown.
  const std::size_t count = std::min(_dicPictorialFilter.size(), uiPictorialItemSlotList.size());
  for (std::size_t i = 0; i < uiPictorialItemSlotList.size(); ++i) {
    UIPictorialItemSlot* slot = uiPictorialItemSlotList[i].Get();
    if (!slot) continue;
    slot->sceneObject()->SetActive(i < count);
    if (i >= count) continue;
    const auto& [key, text] = _dicPictorialFilter[i];
    // The monster category has one fixed tab; the others take theirs from the classified group
    // rows.
    std::vector<std::string> tabs = key == PictorialGroupTabs::kMonsterFilter
                                        ? std::vector<std::string>{PictorialGroupTabs::kTabMonster}
                                        : PictorialGroupTabs::TabsOf(key);
    slot->SetData(key, text, std::move(tabs));
    // The listener holds a Ref instead of this, so a click that comes after the panel is destroyed
    // does nothing.
    engine::Ref<UIPictorialSelectPanel> self(this);
    slot->SetOnClickListener([self](int filterKey) {
      if (UIPictorialSelectPanel* panel = self.Get()) panel->OnClickSelectItem(filterKey);
    });
  }
}

void UIPictorialSelectPanel::SetNoti(int index, int category) {
  ForEachSlot([&](UIPictorialItemSlot& slot) { slot.SetNoti(index, category); });
}

void UIPictorialSelectPanel::SetAllOFFNoti() {
  ForEachSlot([](UIPictorialItemSlot& slot) { slot.SetOffNoti(); });
}

void UIPictorialSelectPanel::UpdatePP(const ProgressList& progress) {
  ForEachSlot([&](UIPictorialItemSlot& slot) {
    const auto it = std::find_if(progress.begin(), progress.end(),
                                 [&](const KVNF::PictorialProgress& p) { return p.filter_key() == slot.FilterKey; });
    if (it == progress.end()) {
      // A category without progress hides its points, so figures from an earlier reply do not
      // linger. The return leaves just the lambda, and the next slot is still handled.
      slot.ShowPictorialPointPanel(false);
      return;
    }
    slot.SetPictorialPoint(it->current_pp(), it->total_pp());
    slot.ShowPictorialPointPanel(true);
  });
}

void UIPictorialSelectPanel::Show() { sceneObject()->SetActive(true); }

void UIPictorialSelectPanel::Hide() { sceneObject()->SetActive(false); }

void UIPictorialSelectPanel::OnClickSelectItem(int filterKey) {
  CollectionSelected.Invoke(filterKey);
}
