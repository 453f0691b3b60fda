#pragma once

#include <memory>

class GamebuffActData;
namespace engine {
class Image;
}

// The buff icon of the ranking screens' buff rows and tooltip: the icon
// its action row names, loaded for the owner object, or hidden when the
// row names none. The sprite shown before goes back to the loader.
class RankingBuffIcon {
 public:
  // `loads` counts the owner's showings: a picture arriving for an earlier
  // showing (a pooled row shown again) is not put over the present one.
  static void Show(engine::Image* icon, int ownerId, const GamebuffActData& act, const std::shared_ptr<int>& loads);
  // Hands the shown sprite back; the icon shows none.
  static void Release(engine::Image* icon);
};
