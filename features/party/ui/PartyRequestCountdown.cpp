/*
 * Writes target minus cur and fills the gauge by the share left: 5 of 20 gives 15 and 0.75.
 */
#include "features/party/ui/PartyRequestCountdown.h"

#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "util/CompositeFormat.h"

void PartyRequestCountdown::Show(engine::RichTextLabel* label, engine::Image* gauge, float cur, float target) {
  if (label) label->SetText(CompositeFormat::Format("{0:F0}", {target - cur}));
  // A target of 0 or less empties the gauge instead of dividing by it.
  if (gauge) gauge->SetFillAmount(target > 0 ? 1.0f - cur / target : 0.0f);
}
