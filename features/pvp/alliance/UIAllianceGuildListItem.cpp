/*
 * Builds one guild row in code and writes its numbered name, the label made by Build being the one
 * SetGuildName later fills.
 */
#include "features/pvp/alliance/UIAllianceGuildListItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

engine::SceneObject* UIAllianceGuildListItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, kTemplateName, {280, 40});
  auto* item = root->AddComponent<UIAllianceGuildListItem>();
  root->AddComponent<engine::RecyclingListItem>();
  item->guildNameText = UiParts::RichLabel(root->transform(), "guildNameText", {280, 40}, {0, 0}, 18);
  // A guild's name is what its founder typed: no markup.
  item->guildNameText->SetSupportRichText(false);
  return root;
}

void UIAllianceGuildListItem::SetGuildName(int index, const std::string& name) {
  // The index counts from zero and the shown place from one, so index 0 with the name "Wolves"
  // reads "1. Wolves".
  UiParts::SetText(guildNameText.Get(), CompositeFormat::Format("{0}. {1}", {index + 1, name}));
}
