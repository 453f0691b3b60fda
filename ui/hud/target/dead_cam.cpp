#include "ui/hud/target/dead_cam.h"

#include "engine/ui/TextBase.h"
#include "services/StringsFace.h"

void dead_cam::OnEnable() {
  if (engine::TextBase* title = _textTitle.Get()) title->SetText(StringsFace::Text(kTitleKey));
}
