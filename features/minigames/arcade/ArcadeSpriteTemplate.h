#pragma once

// The scene object a sprite object is made from, as the pack's scene
// set-up gives it: whether the made object starts active. Making it names
// the object, puts it on the game's render layer and places it; the view
// it enters then decides whether it shows.
struct ArcadeSpriteTemplate {
  bool active = true;
};
