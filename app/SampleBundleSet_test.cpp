/*
 * Checks that the sample bundle description lists the addresses that client classes load from.
 * SampleAddresses reads patchset.json into one set, and the first test looks up each address,
 * taken from the classes' own constants and functions, so a path changed on one side only makes it
 * fail. The second test pins one path as literal text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "combat/range/MirelTargetFocusEffect.h"
#include "combat/range/MirelTargetFocusEffect2.h"
#include "combat/ui/skillsetting/UISkillListItem.h"
#include "engine/io/Files.h"
#include "features/pvp/ui/UIViewPvpRewardInformation.h"
#include "features/servants/ui/rankup/UIViewRankup.h"
#include "features/servants/ui/summon/UISummonStoneNpcPanel.h"
#include "ui/framework/UIPopupButtonType.h"
#include "ui/widgets/itemicon/InventoryItemEffect.h"
#include "world/portal/MirelFlyMoveManager.h"

namespace {

// Every address the sample bundle set gives: its assets' paths and its
// icon sets' pictures.
std::set<std::string> SampleAddresses() {
  std::string error;
  const std::optional<std::string> text =
      engine::Files::ReadText(std::filesystem::path(MIREL_BUNDLEPACKER_SAMPLE_DIR) / "patchset.json", &error);
  // An ASSERT would not compile in a function that returns a value. The failure is recorded here,
  // and the empty set returned below makes each lookup in the caller fail too.
  EXPECT_TRUE(text.has_value()) << error;
  std::set<std::string> addresses;
  if (!text) return addresses;
  const nlohmann::json description = nlohmann::json::parse(*text);
  // "bundles" is required, and at() throws without it; "assets" and "icons" may be missing from a
  // bundle and then count as empty arrays.
  for (const nlohmann::json& bundle : description.at("bundles")) {
    for (const nlohmann::json& asset : bundle.value("assets", nlohmann::json::array()))
      if (asset.contains("path")) addresses.insert(asset.at("path").get<std::string>());
    // In an icon set the keys of "paths" are the addresses; the labels beside them are not used.
    for (const nlohmann::json& icons : bundle.value("icons", nlohmann::json::array()))
      for (const auto& [path, label] : icons.at("paths").items()) addresses.insert(path);
  }
  return addresses;
}

// Turns "GUI/Templates/FunctionalNPC/UISummonStoneNpcPanel" into the same text ending in
// ".template", the form in which the set lists a view. Addresses that are not passed through here
// must match an entry exactly as they stand.
std::string TemplateOf(const std::string& path) { return path + ".template"; }

}  // namespace

// The screens, effects and pictures the running client loads by address
// are in the sample set, so they open, play and show there.
TEST(SampleBundleSetTest, CarriesTheScreensEffectsAndPicturesTheClientLoads) {
  using UI::Common::PopupWindow::BackgroundAddressOf;
  using UI::Common::PopupWindow::UIPopupButtonType;
  const std::set<std::string> addresses = SampleAddresses();
  const std::string wanted[] = {
      TemplateOf(UI::Common::PopupWindow::UIViewRankup::ViewOption().Path),
      TemplateOf(UI::PVP::UIViewPvpRewardInformation::ViewOption().Path),
      TemplateOf(UISummonStoneNpcPanel::kTemplatePath),
      std::string(MirelTargetFocusEffect::kTemplate),
      std::string(MirelTargetFocusEffect2::kTemplate),
      MirelFlyMoveManager::kTrailTemplate,
      MirelFlyMoveManager::kArriveEffect,
      UISkillListItem::kEquipEffect,
      UISkillListItem::kReadyEffect,
      InventoryItemEffect::EFFECT_TYPE_EFFECT_PATH[InventoryItemEffect::EFFECT_TYPE_ENCHANT],
      BackgroundAddressOf(UIPopupButtonType::Confirm),
      BackgroundAddressOf(UIPopupButtonType::Cancel),
  };
  // EXPECT keeps the loop going, so one run names every missing address.
  for (const std::string& address : wanted) EXPECT_TRUE(addresses.count(address)) << address;
}

// The summoning stone's panel lies in the functional NPCs' folder.
TEST(SampleBundleSetTest, TheSummoningStonePanelLiesInTheFunctionalNpcFolder) {
  EXPECT_EQ(std::string(UISummonStoneNpcPanel::kTemplatePath), "GUI/Templates/FunctionalNPC/UISummonStoneNpcPanel");
}
