/*
 * Keeps the culling flag in a ResettingState object, so the getter and setter work on the same
 * value.
 */
#include "engine/render/GL.h"

#include "engine/core/ResettingState.h"

namespace engine {
namespace {

struct GLState {
  bool invertCulling = false;
};

GLState& TheGLState() { return ResettingState<GLState>(); }

}  // namespace

bool GL::invertCulling() { return TheGLState().invertCulling; }
void GL::SetInvertCulling(bool invert) { TheGLState().invertCulling = invert; }

}  // namespace engine
