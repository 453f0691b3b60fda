/*
 * Collects the text, item and tier of one gain line and hands them to the left list on execution,
 * opening the list if needed. The key forms look up their text and end in Set.
 */
#include "ui/hud/menu/LeftAdd.h"

#include <utility>

#include "services/StringsFace.h"
#include "ui/hud/menu/MirelHudMenu.h"
#include "ui/hud/menu/UIMessageLeft.h"

namespace Shortcut::Message {

LeftAdd& LeftAdd::Set(std::string text, int item_key, int item_tier) {
  Param& p = value();
  p.Text = std::move(text);
  p.ItemKey = item_key;
  p.ItemTier = item_tier;
  return *this;
}

LeftAdd& LeftAdd::SetByKey(const std::string& text_key, int item_key) { return Set(StringsFace::Text(text_key), item_key); }

// Leaves item and tier at 0, so the line has no icon.
LeftAdd& LeftAdd::SetFormatByKey(const std::string& text_key, const std::vector<CompositeFormat::Arg>& args) {
  return Set(CompositeFormat::Format(StringsFace::Text(text_key), args));
}

engine::Routine LeftAdd::OnProcess() {
  const Param& p = value();
  if (auto* view = MirelHudMenu::OpenedOrNew<UI::Message::UIMessageLeft>()) view->Add(p.Text, p.ItemKey, p.ItemTier);
  return {};
}

}  // namespace Shortcut::Message
