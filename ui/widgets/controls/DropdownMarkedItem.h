#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Dropdown.h"

namespace engine {
class Toggle;
class Transform;
}  // namespace engine

// A dropdown option with a mark of its own beside its label (a lock, the
// player's own entry), hidden when made; the mark of each option of an
// open list is then shown or hidden by its position.
class DropdownMarkedItem {
 public:
  // The mark's name, size, place in the option and colour.
  struct Mark {
    std::string name;
    engine::Vector2 size;
    engine::Vector2 position;
    engine::Color color;
  };

  // An item builder for Dropdown::itemBuilder making options `width` wide
  // with that mark.
  static engine::Dropdown::ItemBuilder Builder(float width, Mark mark);
  // Shows the mark named so of each option of the open list, in order,
  // where `shown` holds for its position; options without it are skipped,
  // and nothing happens while the list is closed.
  static void ShowMarks(const engine::Dropdown* dropdown, const std::string& name,
                        const std::function<bool(std::size_t)>& shown);
  // Runs `opened` after each tap that opens the dropdown's list (an entry
  // on the dropdown's event trigger, made when it has none), so that the
  // marks of the fresh options can be set.
  static void OnListOpened(engine::Dropdown* dropdown, std::function<void()> opened);
};
