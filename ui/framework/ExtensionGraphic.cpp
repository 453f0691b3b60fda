/*
 * Changes one channel by reading the full colour, editing a copy and setting it back.
 */
#include "ui/framework/ExtensionGraphic.h"

namespace Core::UI {

void ExtensionGraphic::SetChannel(engine::Graphic* graphic, int channel, float value) {
  if (!graphic) return;
  engine::Color color = graphic->color();
  color[channel] = value;
  graphic->SetColor(color);
}

}  // namespace Core::UI
