/*
 * Keeps a rich text label filled with the server text line picked by a product uid and a text id.
 * Setting the pair, enabling the component and a notice from TargetText all lead to the same
 * refresh, which looks the line up, passes it through StringsFace and fills in its arguments.
 * While the component is disabled the pair is only stored, and the next enable draws it.
 */
#include "features/cashshop/ui/ElementProductText.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/model/SourceText.h"
#include "features/cashshop/model/TargetText.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"

namespace UI::Common::Element {

namespace {
constexpr const char* kTag = "ElementProductText";
}  // namespace

void ElementProductText::Set(int productUid, int textId) {
  _productUid = productUid;
  _textId = textId;
  if (isActiveAndEnabled()) UpdateText();
}

void ElementProductText::OnEnable() {
  if (!label) label = sceneObject()->GetComponent<engine::RichTextLabel>();
  if (_subscribed) return;
  // The callback tests this reference before use, so a notice that arrives after the component is
  // gone does nothing.
  const engine::Ref<ElementProductText> self(this);
  _token = Data::Text::TargetText::Subscribe(
      [self](Data::Text::TargetText&) {
        if (self) self->UpdateText();
      },
      false);
  // Follows the token: if no subscription came back the flag stays false, OnDisable skips
  // Unsubscribe and the next OnEnable tries again.
  _subscribed = static_cast<bool>(_token);
  UpdateText();
}

void ElementProductText::OnDisable() {
  if (_subscribed) Data::Text::TargetText::Unsubscribe(_token);
  _subscribed = false;
}

void ElementProductText::UpdateText() {
  // A label not yet given its product (uid 0, no product has it) shows
  // nothing: there is no line to look for.
  if (_productUid == 0) {
    if (engine::RichTextLabel* text = label.Get()) text->SetText("");
    return;
  }
  const Data::Text::TargetText* target = Data::Text::TargetText::Get();
  const Data::StatText* line =
      target ? target->GetText(Data::Text::SourceText::ProductKey(_productUid), kShopExtraInfo, _textId) : nullptr;
  engine::RichTextLabel* text = label.Get();
  if (!text) return;
  if (!line) {
    engine::Log::Error(kTag, "[ElementProductText] product_text#{}, textId : {}.", _productUid, _textId);
    text->SetText("");
    return;
  }
  const std::string pattern = StringsFace::Text(line->Text().value_or(""));
  const auto& args = line->TextArgs();
  // A line without arguments bypasses the formatter, so braces in it are shown as written.
  if (!args || args->empty()) {
    text->SetText(pattern);
    return;
  }
  std::vector<CompositeFormat::Arg> values(args->begin(), args->end());
  std::string out;
  if (!CompositeFormat::TryFormat(pattern, values, out)) {
    engine::Log::Error(kTag,
                       "[ElementProductText] FormatException occurred while formatting text for TextId {} in product "
                       "with UID {}. Exception: {}",
                       _textId, _productUid, pattern);
    return;
  }
  text->SetText(out);
}

}  // namespace UI::Common::Element
