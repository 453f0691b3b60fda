/*
 * Builds one rarity row of five stars and moves tiers between rows and stored options. A press
 * goes from the star's listener through OnClickTier to SetTier, which keeps the tier and redraws
 * the stars. The static helpers serve a whole list of rows: ShowStoredTiers draws stored entries
 * and CollectTiers turns the rows back into updates and deletions. Both tie row index i to id i +
 * 1, so the order of the rows carries meaning.
 */
#include "features/items/inventory/UIAutoDisassembleOption.h"

#include <fmt/format.h>

#include "core/MirelHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/shared_commands.pb.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

UIAutoDisassembleOption* UIAutoDisassembleOption::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIAutoDisassembleOption");
  auto* row = root->AddComponent<UIAutoDisassembleOption>();
  // The rarity's name at the left, its stars in a row after it.
  engine::RectLayout::At({0, 0.5f}, {0, 0}, kSize).Place(root);
  row->_rarityText = engine::RectLayout::At({0, 0.5f}, {0, 0}, {160, 50})
                         .Place(UiParts::Rect(root->transform(), "RarityText"))
                         ->AddComponent<engine::RichTextLabel>();
  for (int k = 0; k < kStarCount; ++k) {
    // Steps of 64 leave a gap of 8 between stars 56 wide; the last star's offset is 170 + 4 * 64 =
    // 426.
    engine::SceneObject* star = engine::RectLayout::At({0, 0.5f}, {170.0f + k * 64.0f, 0}, {56, 56})
                                    .Place(UiParts::Rect(root->transform(), "Star"));
    star->AddComponent<engine::Image>();
    engine::Button* button = star->AddComponent<engine::Button>();
    row->_tierButtons.emplace_back(button);
    engine::SceneObject* lit = engine::RectLayout::Fill().Place(UiParts::Rect(star->transform(), "On"));
    lit->AddComponent<engine::Image>();
    row->_starsActive.emplace_back(lit);
    engine::SceneObject* unlit = engine::RectLayout::Fill().Place(UiParts::Rect(star->transform(), "Off"));
    unlit->AddComponent<engine::Image>();
    row->_starsInactive.emplace_back(unlit);
    engine::Ref<UIAutoDisassembleOption> self(row);
    EngineEventExtensions::AddListener(
        button->onClick,
        [self, k] {
          // Stars count from 0 but tiers from 1, so the third star (k = 2) reports tier 3.
          if (UIAutoDisassembleOption* r = self.Get()) r->OnClickTier(k + 1);
        },
        UISoundType::ButtonClick);
  }
  // Makes the lit and unlit images agree with the tier before any rule is loaded. The name stays
  // unwritten until SetSlider.
  row->SetTier(0);
  return row;
}

void UIAutoDisassembleOption::SetSlider(int rarity, int tier) {
  if (engine::RichTextLabel* label = _rarityText.Get()) {
    label->SetText(StringsFace::Text(fmt::format("rarity_{0}", MirelHelper::GetRarityTableStringByRarityCode(rarity))));
  }
  SetTier(tier);
}

void UIAutoDisassembleOption::SetTier(int tier) {
  // The tier is kept as passed, not limited to the star count. Star k is lit when k < tier: tier 3
  // lights stars 0 to 2.
  _tier = tier;
  for (std::size_t k = 0; k < _starsActive.size(); ++k) {
    if (engine::SceneObject* lit = _starsActive[k].Get()) lit->SetActive(static_cast<int>(k) < tier);
  }
  for (std::size_t k = 0; k < _starsInactive.size(); ++k) {
    if (engine::SceneObject* unlit = _starsInactive[k].Get()) unlit->SetActive(static_cast<int>(k) >= tier);
  }
}

// A lit star goes out together with those above it: at tier 3, pressing star 2 gives tier 1, while
// pressing star 5 gives tier 5.
void UIAutoDisassembleOption::OnClickTier(int tier) { SetTier(_tier >= tier ? tier - 1 : tier); }

// The first match wins. The pointer leads into the list, so it must not be kept once the list
// changes.
const KVNF::Param* UIAutoDisassembleOption::FindId(const std::vector<KVNF::Param>& list, int id) {
  for (const KVNF::Param& p : list) {
    if (p.id() == id) return &p;
  }
  return nullptr;
}

void UIAutoDisassembleOption::ShowStoredTiers(const std::vector<engine::Ref<UIAutoDisassembleOption>>& rows,
                                              const std::vector<KVNF::Param>& stored) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    UIAutoDisassembleOption* row = rows[i].Get();
    // A missing row still uses up its index, so the rows after it keep their ids.
    if (!row) continue;
    const int rarity = static_cast<int>(i) + 1;
    const KVNF::Param* entry = FindId(stored, rarity);
    row->SetSlider(rarity, entry ? static_cast<int>(entry->value()) : 0);
  }
}

// Appends to both output lists without clearing them; the caller empties them first.
void UIAutoDisassembleOption::CollectTiers(const std::vector<engine::Ref<UIAutoDisassembleOption>>& rows,
                                           std::vector<KVNF::Param>& cached, std::vector<KVNF::Param>& updateList,
                                           std::vector<int>& deleteList) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const UIAutoDisassembleOption* row = rows[i].Get();
    if (!row) continue;
    const int id = static_cast<int>(i) + 1;
    for (KVNF::Param& p : cached) {
      if (p.id() == id) p.set_value(row->Tier());
    }
    if (row->Tier() > 0) {
      KVNF::Param& update = updateList.emplace_back();
      update.set_id(id);
      update.set_value(row->Tier());
    } else {
      // Tier 0 is sent as a deletion even when the id was not stored before.
      deleteList.push_back(id);
    }
  }
}
