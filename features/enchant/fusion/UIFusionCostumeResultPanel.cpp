/*
 * Shows the costume a fusion gave, with its detail over the effects of its grade. SetItemTooltip
 * drives it: the item's rarity picks the effect index, then a copy of the item goes to the tooltip
 * service, which draws it in the panel object. The close button hides that panel and then closes
 * the view.
 */
#include "features/enchant/fusion/UIFusionCostumeResultPanel.h"

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "features/enchant/fusion/FusionCostumeControlContext.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"

namespace {

const engine::Color kResultBackdrop(0.0f, 0.0f, 0.0f, 0.8f);
const engine::Color kCloseLook(0.22f, 0.3f, 0.44f, 1.0f);

}  // namespace

void UIFusionCostumeResultPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* view = root.AddComponent<UIFusionCostumeResultPanel>();
  // The new costume's detail in the middle over a dimmed screen, the close
  // button under it.
  engine::RectLayout::Fill().Place(UiParts::Panel(root.transform(), "Background", kResultBackdrop));
  // Both rows get the same five objects, named grade2 to grade6, so list index 0 stands for rarity
  // 2. SetItemTooltip subtracts 2 for this reason, and the two must change together.
  for (int row = 0; row < 2; ++row) {
    engine::SceneObject* effects = UiParts::Rect(root.transform(), "ResultEffects" + std::to_string(row));
    auto& list = row == 0 ? view->_result0Effects : view->_result1Effects;
    for (int g = 0; g < kGrades; ++g) list.emplace_back(UiParts::Rect(effects->transform(), "grade" + std::to_string(g + 2)));
  }
  view->_uiItemDetailTooltipInvenPanel = engine::RectLayout::At({0.5f, 0.5f}, {0, 30}, {460, 560})
                                             .Place(UiParts::Rect(root.transform(), "UIItemDetailTooltipInvenPanel"));
  engine::SceneObject* close =
      engine::RectLayout::At({0.5f, 0.5f}, {0, -300}, {200, 56}).Place(UiParts::Rect(root.transform(), "CloseButton"));
  close->AddComponent<engine::Image>()->SetColor(kCloseLook);
  view->_closeBtn = close->AddComponent<engine::Button>();
  view->HideEffects();
}

void UIFusionCostumeResultPanel::Start() {
  // The handler holds a reference it checks at each press, not a bare this, so a press after the
  // view is gone does nothing.
  engine::Ref<UIFusionCostumeResultPanel> self(this);
  if (engine::Button* close = _closeBtn.Get()) {
    close->onClick.Add([self] {
      UIFusionCostumeResultPanel* view = self.Get();
      if (!view) return;
      // Done before Close, so the view is not touched again once it has been closed.
      if (engine::SceneObject* panel = view->_uiItemDetailTooltipInvenPanel.Get()) panel->SetActive(false);
      view->Close();
    });
  }
}

void UIFusionCostumeResultPanel::SetItemTooltip(const KVNF::InvenItem& item) {
  engine::SceneObject* panel = _uiItemDetailTooltipInvenPanel.Get();
  if (!panel) return;
  // Rarity 4 gives index 2, the object named grade4. Rarity 1 gives -1 and rarity 7 gives 5;
  // neither matches an entry, so no effect shows.
  ShowEffect(FusionCostumeControlContext::ItemRarity(std::make_shared<KVNF::InvenItem>(item)) - 2);
  _shownKey = item.item().key();
  // The request gets its own copy, so the caller's item need not outlive this call.
  auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
  copy->CopyEx(item);
  // The fusion-result form: the item alone, every button off.
  ItemDetailPanelRequest request;
  request.item = std::move(copy);
  request.forceDisableButtons = true;
  // The close button turns this object off, so each new result has to turn it on again.
  panel->SetActive(true);
  TooltipsFace::Get().ShowItemDetailPanel(*panel, request);
}

// Sets every entry in both rows, so the effect of an earlier result goes off in the same pass. An
// index outside the lists is allowed and hides them all, which HideEffects relies on.
void UIFusionCostumeResultPanel::ShowEffect(int index) {
  for (auto* list : {&_result0Effects, &_result1Effects}) {
    for (int i = 0; i < static_cast<int>(list->size()); ++i) {
      if (engine::SceneObject* effect = (*list)[i].Get()) effect->SetActive(i == index);
    }
  }
}

void UIFusionCostumeResultPanel::HideEffects() { ShowEffect(-1); }
