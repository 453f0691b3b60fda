#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace Core::UI::View::Element {

// On a moving panel: graphics wholly covered by the panel's rectangle take
// their change colour, the others their normal colour. Records added become
// active two frames later; when the panel is disabled every record is
// repainted normal and the end action runs.
class ElementCollisionImageColorChangeTarget : public engine::Behaviour {
 public:
  struct Record {
    std::vector<engine::Ref<engine::Graphic>> graphics;
    std::vector<engine::Rect> rects;
    engine::Color normal;
    engine::Color change;
    void Paint(bool covered, std::size_t i) const;
  };

  void AddGraphics(const std::vector<engine::Ref<engine::Graphic>>& graphics, engine::Color normal,
                   engine::Color change, std::function<void()> endAction);
  int ActiveCount() const { return static_cast<int>(_active.size()); }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  std::vector<Record> _pending;
  std::vector<Record> _active;
  std::function<void()> _endAction;
};

}  // namespace Core::UI::View::Element
