#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/devfield/DevItemCatalog.h"

namespace devfield {

// What a scenario file says the scripted servers answer. The file is JSON:
//
//   {
//     "developAccounts": ["dev"],              accounts of the developer login
//     "developSessionKey": "1",                the placeholder it must carry
//     "socialLogins": [{"type": 8, "user": "u", "token": "t"}],
//     "character": {"id": 1001, "guid": "pc-1001", "name": "Tester", "slot": 0, "level": 8},
//     "characters": [{"id": 1002, "guid": "pc-1002", "name": "Peer", "slot": 1,
//                     "account": "peer", "key": 10001, "hp": 100}],
//                                              more characters; one with an
//                                              account belongs to that account
//                                              alone, one without to every
//                                              account that has none of its own
//     "answers": { "sc_login_res": {...}, ... },   record bodies, protobuf JSON
//     "afterPlayStart": [{"record": "sc_channel_update_push", "body": {...}}],
//                                              pushed after a play start in the
//                                              relay start's own capsule
//     "skills": [{"key": 1101, "damage": 50, "hitMs": 300, "coolTimeMs": 2000,
//                 "buffKey": 2101, "buffMs": 1500, "maxLevel": 3, "range": 1000}],
//                                              what a skill use does, and how
//                                              far the skill may be levelled
//     "targets": [{"id": 3001, "hp": 80}],             hit points of the targets
//     "options": [{"type": 8, "list": [{"id": 1, "value": 0}]}]
//                                              the player's stored options
//                                              by type, as the server holds
//                                              them before any change
//     "items": {...}                           the items, see DevItemCatalog
//     "recipes": [...]                         the crafting recipes, see DevFieldCrafting
//     "enchant": {...}                         the enchant steps, see DevFieldEnchant
//     "quests": [...]                          the character's quests, see DevFieldQuests
//     "dyeing": {...}                          the dye costs, see DevFieldDyeing
//     "cashShop": {...}                        the cash shop's products, see DevFieldCashShop
//     "fusion": {...}                          the fusion rows, see DevFieldFusion
//     "tutorials": [...]                       the tutorials, see DevFieldTutorial
//     "servants": {...}                        the character's servants, see DevFieldServant
//     "collections": {...}                     the collections, see DevFieldCollection
//     "pictorialBook": {...}                   the pictorial book, see DevFieldPictorialBook
//     "dungeons": {...}                        the instant dungeons, see DevFieldDungeon
//     "progression": {...}                     locked contents and offline rewards,
//                                              see DevFieldTutorialRewards
//     "chat": {...}                            paid chat lines, see DevFieldChat
//     "guild": {...}                           the founding price, see DevFieldGuild
//     "guildSkills": {...}                     guild skill rows, see DevFieldGuild
//     "arcade": {...}                          arcade stage limits, see DevFieldArcade
//     "friends": {"cap": 200}                  how many friends a character may
//                                              have, see DevFieldFriends
//   }
//
// The servers fill in what depends on the session (ids, sequence numbers,
// contexts, times, results) over the bodies given here.
class DevFieldScenario {
 public:
  struct SocialLogin {
    int type = 0;
    std::string user;
    std::string token;
  };
  struct Character {
    std::int64_t id = 1001;
    std::string guid = "pc-1001";
    std::string name = "Tester";
    int slot = 0;
    std::string account;  // empty: of every account without characters of its own
    int key = 10001;      // the actor's static data key
    std::int64_t hp = 100;  // hit points when full
    int level = 1;          // its level when it is made
    int weaponType = 1;     // the weapon type (GameSkillWeaponType key) it fights with
  };
  struct Push {
    std::string record;
    nlohmann::json body;
  };
  // A skill the player may use: the damage it does to its target, when the
  // hit lands after the use, its cool-down and the buff it puts on the
  // target (key 0 for none) with the buff's length, the highest level
  // the character may learn it to, and how far from the caster its target
  // may stand (as the skill's row gives it, in hundredths of a world unit).
  struct Skill {
    int key = 0;
    std::int64_t damage = 0;
    int hitMs = 0;
    int coolTimeMs = 0;
    int buffKey = 0;
    int buffMs = 0;
    int maxLevel = 1;
    int range = 0;
  };
  struct Target {
    std::int64_t id = 0;
    std::int64_t hp = 0;
  };

  static std::optional<DevFieldScenario> Parse(std::string_view json, std::string* error = nullptr);
  static std::optional<DevFieldScenario> Load(const std::filesystem::path& file, std::string* error = nullptr);

  // The body of an answer record as protobuf JSON text ("{}" when none).
  std::string AnswerBody(std::string_view record) const;
  // The characters an account plays, in the order given.
  std::vector<const Character*> CharactersOf(const std::string& account) const;
  const Character* FindCharacter(std::int64_t id) const;

  std::vector<std::string> developAccounts;
  std::string developSessionKey = "1";
  std::vector<SocialLogin> socialLogins;
  std::vector<Character> characters{Character{}};  // "character" first, then "characters"
  nlohmann::json answers = nlohmann::json::object();
  std::vector<Push> afterPlayStart;
  std::vector<Skill> skills;
  std::vector<Target> targets;
  std::map<int, nlohmann::json> options;  // type, array of option record bodies
  DevItemCatalog items;
  nlohmann::json recipes = nlohmann::json::array();
  // The enchant steps and their random seed (see DevFieldEnchant).
  nlohmann::json enchant = nlohmann::json::object();
  nlohmann::json quests = nlohmann::json::array();
  // The quest boards' sub-tabs by board tab (see DevFieldQuests).
  nlohmann::json questBoards = nlohmann::json::object();
  // The dye costs (see DevFieldDyeing).
  nlohmann::json dyeing = nlohmann::json::object();
  // The cash shop's products (see DevFieldCashShop).
  nlohmann::json cashShop = nlohmann::json::object();
  // The goods of the NPC shops (DevFieldInGameShop).
  nlohmann::json inGameShop = nlohmann::json::object();
  nlohmann::json tutorials = nlohmann::json::array();
  // The costume fusion rows and their random seed (see DevFieldFusion).
  nlohmann::json fusion = nlohmann::json::object();
  // The market's currency, fee, commission, sale time and categories (see
  // DevFieldExchange).
  nlohmann::json exchange = nlohmann::json::object();
  // The servants a character starts with and their tables (see DevFieldServant).
  nlohmann::json servants = nlohmann::json::object();
  // The collections with their places and stats (see DevFieldCollection).
  nlohmann::json collections = nlohmann::json::object();
  // The constellations with their talents and slots (see DevFieldConstellation).
  nlohmann::json constellations = nlohmann::json::object();
  // The stamp types with their special skills and foods (see DevFieldStamp).
  nlohmann::json stamps = nlohmann::json::object();
  // The pictorial book's item groups and monsters (see DevFieldPictorialBook).
  nlohmann::json pictorialBook = nlohmann::json::object();
  // The instant dungeon groups (see DevFieldDungeon).
  nlohmann::json dungeons = nlohmann::json::object();
  // Each character's private land (see DevFieldPrivateLand).
  nlohmann::json privateLand = nlohmann::json::object();
  // The locked contents, what unlocks them and the offline reward (see
  // DevFieldTutorialRewards).
  nlohmann::json progression = nlohmann::json::object();
  // The alliance battle's windows, points and rewards (see DevFieldAlliance).
  nlohmann::json alliance = nlohmann::json::object();
  // The roulette tables, their rounds and results (see DevFieldRoulette).
  nlohmann::json roulette = nlohmann::json::object();
  // The prices of chat lines past the free ones (see DevFieldChat).
  nlohmann::json chat = nlohmann::json::object();
  // The guild skill groups' rows with their costs (see DevFieldGuild).
  nlohmann::json guild = nlohmann::json::object();
  nlohmann::json guildSkills = nlohmann::json::object();
  // The arcade games' stages and what each can score (see DevFieldArcade).
  nlohmann::json arcade = nlohmann::json::object();
  // How many friends a character may have (see DevFieldFriends).
  nlohmann::json friends = nlohmann::json::object();
  // The free level and the scroll of the moves to an NPC (see DevFieldWorldMap).
  nlohmann::json actorMoves = nlohmann::json::object();
};

}  // namespace devfield
