#pragma once

class GamebuffActData;
namespace engine {
class Image;
}

// The buff icon of the ranking screens' buff rows and tooltip: the icon
// its action row names, loaded for the owner object, or hidden when the
// row names none. The sprite shown before goes back to the loader.
class RankingBuffIcon {
 public:
  static void Show(engine::Image* icon, int ownerId, const GamebuffActData& act);
  // Hands the shown sprite back; the icon shows none.
  static void Release(engine::Image* icon);
};
