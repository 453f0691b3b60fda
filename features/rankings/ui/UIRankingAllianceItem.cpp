/*
 * Fills one row with a guild's place, name and contribution, used both for the recycled list rows
 * and for the player's own entry. SetData first resets the row through InitControl and then writes
 * over the defaults, so what it leaves unwritten shows as a dash.
 */
#include "features/rankings/ui/UIRankingAllianceItem.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/UiMaterial.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

UIRankingAllianceItem* UIRankingAllianceItem::Build(engine::Transform* parent, const char* name, float x, float y) {
  engine::SceneObject* row = UiParts::Panel(parent, name, {430, 44}, {x, y}, UITheme::VioletPanel(0.6f))->sceneObject();
  auto* item = row->AddComponent<UIRankingAllianceItem>();
  engine::Transform* t = row->transform();
  item->BuildPlace(t, {70, 38}, -170);
  item->_guildLabel = UiParts::RichLabel(t, "_guildLabel", {200, 38}, {-20, 0}, 18);
  item->_contributionLabel = UiParts::RichLabel(t, "_contributionLabel", {120, 38}, {150, 0}, 18);
  // With rich text off, a guild name holding markup such as a bold tag is shown as typed.
  if (engine::RichTextLabel* guild = item->_guildLabel.Get()) guild->SetSupportRichText(false);
  return item;
}

void UIRankingAllianceItem::InitControl() {
  _gradePanels.Show(-1);
  UiParts::SetText(_rankLabel.Get(), "-");
  UiParts::SetText(_guildLabel.Get(), "-");
  SetGradeBackground(99);
  UiParts::SetText(_contributionLabel.Get(), "-");
  // The reset drops the click listener too, and SetData runs this reset, so a listener has to be
  // set after SetData, not before.
  _onClickDetail = nullptr;
  if (engine::RichTextLabel* label = _rankLabel.Get()) label->SetColor(NumTextRankColors[0]);
  if (engine::RichTextLabel* label = _guildLabel.Get()) {
    label->SetColor(GuildTextRankColors[0]);
    if (!GuildRankRichTextMaterial.empty() && GuildRankRichTextMaterial[0]) label->SetMaterial(GuildRankRichTextMaterial[0].Get());
  }
}

void UIRankingAllianceItem::SetData(const KVNF::RankingInfo* info) {
  // A row is reused for other guilds, so colours and texts of the last one must go first. A null
  // info stops after this, leaving three dashes.
  InitControl();
  if (!info) return;
  engine::RichTextLabel* guild = _guildLabel.Get();
  if (guild) {
    guild->SetSupportRichText(false);
    guild->SetText(info->name());
  }
  if (info->rank() < 0) {
    // -1 is "not ranked"; other places below 0 are refused the same way.
    if (info->rank() != -1) engine::Log::Warning("ranking", "an alliance entry's place {} is refused", info->rank());
    // The name is already written and the place keeps the reset's dash, so an unranked guild reads
    // as dash, name, 0.
    UiParts::SetText(_contributionLabel.Get(), "0");
    return;
  }
  const std::size_t index = ShowPlace(info->rank());
  if (guild) guild->SetColor(GuildTextRankColors[index]);
  SetRankMaterial(guild, GuildRankRichTextMaterial, index);
  UiParts::SetText(_contributionLabel.Get(), std::to_string(info->score()));
}

void UIRankingAllianceItem::OnClickDetailButton() {
  if (_onClickDetail) _onClickDetail();
}

std::string UIRankingAllianceItem::Text() const {
  return Join({_rankLabel.Get(), _guildLabel.Get(), _contributionLabel.Get()});
}
