#include "engine/render/GL.h"

#include "engine/core/ResettingState.h"

namespace engine {
namespace {

struct GLState {
  bool invertCulling = false;
};

GLState& State() { return ResettingState<GLState>(); }

}  // namespace

bool GL::invertCulling() { return State().invertCulling; }
void GL::SetInvertCulling(bool invert) { State().invertCulling = invert; }

}  // namespace engine
