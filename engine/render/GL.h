#pragma once

namespace engine {

// Low-level render state kept as set (nothing is drawn): whether the
// cameras that render from now on cull front faces in place of back faces
// (a mirrored view turns every triangle's winding). Engine::Reset turns it
// back off.
class GL {
 public:
  static bool invertCulling();
  static void SetInvertCulling(bool invert);
};

}  // namespace engine
