/*
 * Shows the neighbours of a context as switched-on toggles and removes a neighbour when its toggle
 * is switched off. OnSetContext releases the slots of the previous context and takes one slot per
 * neighbour; OnRemove releases a slot, sends the request and, on the answer, calls the context's
 * refresh. Slots are hidden and reused, not destroyed, and their position in _slots is the
 * position in the neighbour list.
 */
#include "features/privateland/ui/UIViewPrivateLandNeighbor.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/data/PrivateLandAction.h"
#include "features/privateland/data/ReturnPrivateLandAction.h"
#include "features/privateland/ui/ContextPopupPrivateLandNeighbor.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/UIRichText.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::Common::PopupWindow {

namespace {
using UI::PrivateLand::PrivateLandPieces;
constexpr float kRowHeight = 56.0f;
}  // namespace

// The root is inactive while the view is added and filled, because Awake writes to _emptyLabel and
// must not run before that is set. The former active state is restored at the end.
void UIViewPrivateLandNeighbor::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({600, 440});
  auto* view = root.AddComponent<UIViewPrivateLandNeighbor>();
  view->_emptyMarker = UiParts::Rect(root.transform(), "_emptyMarker", {580, 60}, {0, 0});
  view->_emptyLabel = UiParts::RichLabel(view->_emptyMarker->transform(), "_emptyLabel", {580, 40}, {0, 0}, UITheme::kFontBody);
  root.SetActive(wasActive);
}

void UIViewPrivateLandNeighbor::Awake() { UiParts::Write(_emptyLabel.Get(), "housing_info_neighbor_null_desc"); }

// Gives the slot at an index, creating the missing ones up to it. The reference is good only until
// a later call makes the vector grow.
UIViewPrivateLandNeighbor::Slot& UIViewPrivateLandNeighbor::Take(std::size_t index) {
  while (_slots.size() <= index) {
    // The height follows from the slot's index and is fixed at creation: slot 0 sits at 190, slot
    // 2 at 190 - 112 = 78. A removed row therefore leaves a gap until the next context fills the
    // slots again.
    const float y = 190.0f - kRowHeight * static_cast<float>(_slots.size());
    Slot slot;
    slot.toggle = PrivateLandPieces::Switch(sceneObject()->transform(), "_neighbor", {560, 50}, {0, y});
    slot.name = UiParts::RichLabel(slot.toggle->sceneObject()->transform(), "_name", {400, 40}, {-60, 0}, UITheme::kFontBody);
    _slots.push_back(std::move(slot));
  }
  Slot& slot = _slots[index];
  slot.inUse = true;
  slot.toggle->sceneObject()->SetActive(true);
  return slot;
}

// Makes a slot ready for reuse and may be called on one already released. The handler has to come
// off: it carries the id of the old neighbour and would otherwise fire beside the new one after
// reuse.
void UIViewPrivateLandNeighbor::Release(Slot& slot) {
  if (slot.toggle) {
    if (slot.token) slot.toggle->OnToggleChange.Remove(slot.token);
    slot.toggle->sceneObject()->SetActive(false);
  }
  slot.token = {};
  slot.inUse = false;
}

void UIViewPrivateLandNeighbor::OnSetContext(const std::shared_ptr<ContextPopupPrivateLandNeighbor>& context) {
  _context = context;
  // The slots are released first, so a shorter list leaves no rows of the longer one before it. A
  // null context counts as zero neighbours and ends with the empty marker.
  for (Slot& slot : _slots) Release(slot);
  const std::size_t count = context ? context->Neighbors.size() : 0;
  engine::Ref<UIViewPrivateLandNeighbor> self(this);
  for (std::size_t i = 0; i < count; ++i) {
    const KVNF::HousingFavoriteInfoUnit& neighbor = context->Neighbors[i];
    Slot& slot = Take(i);
    // Switched on before the handler is added, so this change cannot reach it.
    slot.toggle->SetToggle(true, true);
    // Copied because the handler outlives this loop and may run when the context, which owns the
    // neighbour record, is gone.
    const std::string guid = neighbor.friend_guid();
    slot.token = slot.toggle->OnToggleChange.Add([self, i, guid](bool on) {
      if (UIViewPrivateLandNeighbor* view = self.Get(); view && !on) view->OnRemove(i, guid);
    });
    // The label takes rich text, so the name is escaped to keep characters in it from being read
    // as markup.
    UiParts::SetText(slot.name.Get(), UIRichText::Escape(neighbor.name()));
  }
  RefreshEmpty();
}

// The row disappears before the server has answered. Releasing does not erase the slot from the
// vector, so the indices held by the other rows' handlers still fit.
void UIViewPrivateLandNeighbor::OnRemove(std::size_t index, const std::string& friendGuid) {
  if (index < _slots.size()) Release(_slots[index]);
  RefreshEmpty();
  KVNF::cs_housing_action_req req;
  req.set_action(static_cast<std::int32_t>(Data::PrivateLand::PrivateLandAction::PrivateLandNeighborRemove));
  req.set_target_user_guid(friendGuid);
  // Held weakly so that a pending request does not keep the context alive; if it is gone by then,
  // no refresh is run.
  std::weak_ptr<ContextPopupPrivateLandNeighbor> context = _context;
  // Whatever the answer, the window asks for its information again.
  Network::PrivateLand::ReturnPrivateLandAction::Send(&req, [context](const KVNF::sc_housing_action_res& /*res*/) {
    const auto live = context.lock();
    if (live && live->OnRefresh) live->OnRefresh();
  });
}

void UIViewPrivateLandNeighbor::RefreshEmpty() {
  bool any = false;
  for (const Slot& slot : _slots) any = any || slot.inUse;
  UiParts::Show(_emptyMarker.Get(), !any);
}

// Slots are filled from index 0 upwards, so walking the vector gives the list's order, with
// removed neighbours left out.
std::vector<Core::UI::View::Element::ElementToggle*> UIViewPrivateLandNeighbor::ToggleInUse() const {
  std::vector<Core::UI::View::Element::ElementToggle*> toggles;
  for (const Slot& slot : _slots) {
    if (slot.inUse && slot.toggle) toggles.push_back(slot.toggle.Get());
  }
  return toggles;
}

}  // namespace UI::Common::PopupWindow
