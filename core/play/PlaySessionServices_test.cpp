// The session's client core answers the element icons from the play
// scene's icon tables: an element's own icon, none for a name that is no
// element, the default skill frame for any other skill element.
#include "core/play/PlaySessionServices.h"

#include <gtest/gtest.h>

#include <string>

#include "core/playfx/MirelIconCache.h"
#include "core/playfx/testing/IconCacheTest.h"

namespace {

class PlaySessionElementIconsTest : public playfx_test::IconCacheTest {};

TEST_F(PlaySessionElementIconsTest, TheElementIconsComeFromThePlaySceneIconTables) {
  PlaySessionServices core;
  EXPECT_EQ(core.GetAttributeSprite("fire"), nullptr) << "before the tables are loaded";
  MirelIconCache::InitPlaySceneSprites();
  loader.CompleteAll();
  struct Case {
    const char* element;
    const char* attribute;
    const char* skill;
  };
  const Case cases[] = {
      {"fire", "UI/Mirel2/RuntimeLoad/ingame_attribute_fire_icon.png", "UI/Mirel/Skill_Icon/ingame_skill_fire_bg.png"},
      {"ice", "UI/Mirel2/RuntimeLoad/ingame_attribute_water_icon.png", "UI/Mirel/Skill_Icon/ingame_skill_water_bg.png"},
      {"none", "UI/Mirel2/RuntimeLoad/ingame_attribute_nothing_icon.png", "UI/Mirel/Skill_Icon/ingame_skill_none_bg.png"},
      {"Fire", "none", "UI/Mirel/Skill_Icon/ingame_skill_none_bg.png"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Name(core.GetAttributeSprite(c.element)), c.attribute) << c.element;
    EXPECT_EQ(Name(core.GetSkillAttributeSprite(c.element)), c.skill) << c.element;
  }
}

}  // namespace
