/*
 * Switches a queue strip between its searching and entering phases and passes cancel presses on to
 * its owner. Start wires the button and sets the fixed text, while the phase methods only toggle
 * objects.
 */
#include "ui/widgets/controls/UICommonEnterProcess.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextBase.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

void UICommonEnterProcess::Start() {
  if (engine::TextBase* label = _searchingText.Get()) label->SetText(StringsFace::Text("alli_war_matching_btn_cancel"));
  engine::Ref<UICommonEnterProcess> self(this);
  EngineEventExtensions::AddListener(
      _cancelBtn.Get(),
      [self] {
        // The callback is looked up at each press, so it can be assigned or replaced after Start.
        // The reference is tested first because the listener may outlive this component.
        if (self && self->OnClickCancelEvent) self->OnClickCancelEvent();
      },
      UISoundType::ButtonClick);
}

void UICommonEnterProcess::Show() { sceneObject()->SetActive(true); }

void UICommonEnterProcess::Hide() { sceneObject()->SetActive(false); }

void UICommonEnterProcess::ShowEntering() {
  if (_entering) _entering->SetActive(true);
  if (_searching) _searching->SetActive(false);
}

void UICommonEnterProcess::ShowSearching() {
  if (_entering) _entering->SetActive(false);
  if (_searching) _searching->SetActive(true);
}

void UICommonEnterProcess::SetEnteringText(const std::string& value) {
  // The value fills the placeholder of the localised sentence.
  if (engine::TextBase* label = _enteringText.Get())
    label->SetText(CompositeFormat::Format(StringsFace::Text("alli_war_matching_entering"), {value}));
}
