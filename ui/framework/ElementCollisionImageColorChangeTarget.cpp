/*
 * Compares the panel's world rectangle each frame with rectangles stored for the registered
 * graphics and paints each graphic by the result. Records wait in a pending list until a delayed
 * callback moves them to the active list, the one Update and OnDisable read.
 */
#include "ui/framework/ElementCollisionImageColorChangeTarget.h"

#include "engine/ui/RectTransform.h"
#include "ui/framework/Manager.h"
#include "util/ExtensionBehaviour.h"

namespace Core::UI::View::Element {
namespace {

// Builds the rectangle from two opposite corners, taking corner 0 as the minimum and corner 2 as
// the maximum.
engine::Rect WorldRect(const engine::RectTransform* rect) {
  const auto c = rect->GetWorldCorners();
  return engine::Rect(c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y);
}

}  // namespace

void ElementCollisionImageColorChangeTarget::Record::Paint(bool covered, std::size_t i) const {
  if (engine::Graphic* g = graphics[i].Get()) g->SetColor(covered ? change : normal);
}

void ElementCollisionImageColorChangeTarget::AddGraphics(const std::vector<engine::Ref<engine::Graphic>>& graphics,
                                                        engine::Color normal, engine::Color change,
                                                        std::function<void()> endAction) {
  if (graphics.empty()) return;
  Record record{graphics, {}, normal, change};
  for (const auto& ref : graphics) {
    const engine::Graphic* g = ref.Get();
    const engine::RectTransform* rect = g ? engine::RectTransform::Of(g) : nullptr;
    // The rectangle is measured once, here, so a graphic that moves later is still tested at its
    // old place. A missing graphic gets an empty entry to keep both lists on the same index.
    record.rects.push_back(rect ? WorldRect(rect) : engine::Rect());
  }
  _pending.push_back(std::move(record));
  Core::ExtensionBehaviour::RunWithFrame(this, [self = engine::Ref<ElementCollisionImageColorChangeTarget>(this),
                                                endAction = std::move(endAction)] {
    ElementCollisionImageColorChangeTarget* target = self.Get();
    if (!target) return;
    for (auto& r : target->_pending) target->_active.push_back(std::move(r));
    target->_pending.clear();
    target->_endAction = endAction;
  }, 2);
}

void ElementCollisionImageColorChangeTarget::Update() {
  if (Core::UI::Manager::IsShuttingDown()) return;
  const engine::RectTransform* own = engine::RectTransform::Of(this);
  if (!own) return;
  const engine::Rect area = WorldRect(own);
  for (const Record& r : _active) {
    for (std::size_t i = 0; i < r.graphics.size(); ++i) {
      const engine::Rect& g = r.rects[i];
      // The lower edges may touch but the upper ones may not: in an area from 0 to 100, a graphic
      // from 0 to 99 is covered and one from 0 to 100 is not.
      const bool covered = g.x >= area.x && g.y >= area.y && g.x + g.width < area.x + area.width &&
                           g.y + g.height < area.y + area.height;
      r.Paint(covered, i);
    }
  }
}

void ElementCollisionImageColorChangeTarget::OnDisable() {
  for (const Record& r : _active)
    for (std::size_t i = 0; i < r.graphics.size(); ++i) r.Paint(false, i);
  if (_endAction) _endAction();
}

}  // namespace Core::UI::View::Element
