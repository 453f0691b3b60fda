/*
 * Builds one row of the end statistics and fills it from a player's result. Build makes the row
 * for the list, and SetData runs again when the list binds the row to another player, so it
 * rewrites the colour bar and the texts each time. The weapon icon is the one part that can stay
 * from the previous player.
 */
#include "features/pvp/alliance/UIAllianceBattleResultUserItem.h"

#include <string>

#include "data/rows/GameSkillWeaponType.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RichTextLabel.h"
#include "features/pvp/alliance/MirelAllianceBattle.h"
#include "net/connector/records/control_content.pb.h"
#include "services/AssetsFace.h"
#include "ui/framework/UiParts.h"

namespace {

constexpr float kColumn = 100.0f;
// GetTeamColor's value for the red side; other values are painted blue.
constexpr int kRedTeam = 2;

}  // namespace

engine::SceneObject* UIAllianceBattleResultUserItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, kTemplateName, {860, 40});
  auto* row = root->AddComponent<UIAllianceBattleResultUserItem>();
  // Must sit on the same object as the row component: the list callback gets this item and finds
  // the row through its scene object.
  root->AddComponent<engine::RecyclingListItem>();
  engine::Transform* t = root->transform();
  row->teamColorImage = UiParts::Rect(t, "teamColorImage", {16, 32}, {-420, 0})->AddComponent<engine::Image>();
  row->weaponIcon = UiParts::Rect(t, "weaponIcon", {32, 32}, {-390, 0})->AddComponent<engine::Image>();
  row->nickNameText = UiParts::RichLabel(t, "nickNameText", {180, 36}, {-270, 0}, 18);
  // A player's name is shown as typed, never read as markup.
  row->nickNameText->SetSupportRichText(false);
  // The two arrays are paired by position, so a figure added or moved in one needs the same change
  // in the other, or a label lands in the wrong field.
  engine::Ref<engine::RichTextLabel>* figures[] = {&row->killCountText,   &row->deathCountText, &row->occupyCountText,
                                                   &row->damgaeCountText, &row->healCountText,  &row->totalPointText};
  const char* names[] = {"killCountText",   "deathCountText", "occupyCountText",
                         "damgaeCountText", "healCountText",  "totalPointText"};
  // Figures start at x = -120 and step by 100, ending at 380, the same places as their captions in
  // UIAllianceBattleResult.
  for (std::size_t i = 0; i < std::size(figures); ++i)
    *figures[i] = UiParts::RichLabel(t, names[i], {kColumn, 36}, {-120.0f + kColumn * static_cast<float>(i), 0}, 18);
  return root;
}

void UIAllianceBattleResultUserItem::SetData(const KVNF::PCControlAllianceBattle_PlayerResult& player) {
  const bool red = MirelAllianceBattle::Instance().GetTeamColor(player.group_id()) == kRedTeam;
  if (engine::Image* color = teamColorImage.Get()) color->SetColor(red ? engine::Color(1, 0, 0, 1) : engine::Color(0, 0, 1, 1));
  UiParts::SetText(nickNameText.Get(), player.name());
  UiParts::SetText(killCountText.Get(), std::to_string(player.kill_count()));
  UiParts::SetText(deathCountText.Get(), std::to_string(player.death_count()));
  UiParts::SetText(occupyCountText.Get(), std::to_string(player.ocupancy_count()));
  UiParts::SetText(damgaeCountText.Get(), std::to_string(player.demage()));
  UiParts::SetText(healCountText.Get(), std::to_string(player.heal()));
  UiParts::SetText(totalPointText.Get(), std::to_string(player.total_point()));
  SetWeaponIcon(player.weapontype());
}

// Without a weapon row the icon keeps what it showed.
void UIAllianceBattleResultUserItem::SetWeaponIcon(int weaponType) {
  const GameSkillWeaponType::Ptr row = GameSkillWeaponType::Find_Single(weaponType);
  if (!row) {
    engine::Log::Error("Alliance", "NOT FOUND GameSkillWeaponType : {}", weaponType);
    return;
  }
  engine::Sprite* sprite = AssetsFace::Get().LoadSprite(row->GetIconPath());
  // A sprite that fails to load also leaves the old icon in place.
  if (engine::Image* image = weaponIcon.Get(); image && sprite) image->SetSprite(sprite);
}
