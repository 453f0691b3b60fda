/*
 * Turns a scenario's JSON text into a DevFieldScenario and answers lookups on it. Load reads a
 * file and passes its text to Parse, where a failed check throws and one outer catch turns that
 * into a message and an empty result, so a caller gets a whole scenario or none. Some sections
 * become typed lists here; others stay JSON, several with only their outer shape checked.
 * CharactersOf and FindCharacter return pointers into the scenario's own character list, so these
 * are good only while the scenario lives and that list is unchanged.
 */
#include "tools/devfield/DevFieldScenario.h"

#include <limits>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "tools/devfield/DevFieldCharacter.h"
#include "tools/devfield/DevFieldFusion.h"

namespace devfield {

namespace {

// Member `name` as a whole number of type T, `fallback` when absent; a
// value T does not hold throws.
template <class T>
T Whole(const nlohmann::json& object, const char* name, T fallback) {
  // The limits of T are the bounds, so the cast can't cut a value: for a 32-bit int, 3000000000
  // throws instead of wrapping.
  return static_cast<T>(engine::Json::IntegerMember(object, name, fallback, std::numeric_limits<T>::min(),
                                                    std::numeric_limits<T>::max()));
}

template <class T>
T Required(const nlohmann::json& object, const char* name) {
  // Presence is tested first because Whole would quietly return its fallback for a missing member.
  if (!object.contains(name)) throw std::runtime_error(std::string("no \"") + name + "\"");
  return Whole<T>(object, name, T{});
}

// Starts from a default Character and passes each field as its own fallback, so an omitted member
// keeps the default and a number's allowed range follows the field's type.
DevFieldScenario::Character ParseCharacter(const nlohmann::json& c) {
  if (!c.is_object()) throw std::runtime_error("a character is not an object");
  DevFieldScenario::Character pc;
  pc.id = Whole(c, "id", pc.id);
  pc.guid = c.value("guid", pc.guid);
  pc.name = c.value("name", pc.name);
  pc.slot = Whole(c, "slot", pc.slot);
  pc.account = c.value("account", pc.account);
  pc.key = Whole(c, "key", pc.key);
  pc.weaponType = Whole(c, "weaponType", pc.weaponType);
  pc.hp = Whole(c, "hp", pc.hp);
  // Tested after the read, so the value is checked whether it was given or defaulted; 1 is the
  // lowest that passes.
  if (pc.hp <= 0) throw std::runtime_error("character " + std::to_string(pc.id) + " has no hit points");
  pc.level = Whole(c, "level", pc.level);
  if (pc.level < 1 || pc.level > DevFieldCharacter::kMaxLevel) {
    throw std::runtime_error("character " + std::to_string(pc.id) + " has a level out of range");
  }
  return pc;
}

}  // namespace

// The first bad section ends the parse, and the half-filled scenario is dropped with it. `error`
// may be null and is written only on failure.
std::optional<DevFieldScenario> DevFieldScenario::Parse(std::string_view json, std::string* error) {
  try {
    nlohmann::json root;
    std::string why;
    if (!engine::Json::Parse(json, root, &why)) throw std::runtime_error(why);
    if (!root.is_object()) throw std::runtime_error("the scenario is not a JSON object");
    DevFieldScenario s;
    s.developAccounts = root.value("developAccounts", std::vector<std::string>{});
    s.developSessionKey = root.value("developSessionKey", std::string("1"));
    // A missing section gives an empty array and no passes. Within an entry all three members are
    // required, since at() throws like Required does.
    for (const nlohmann::json& l : root.value("socialLogins", nlohmann::json::array())) {
      s.socialLogins.push_back(SocialLogin{Required<int>(l, "type"), l.at("user").get<std::string>(),
                                           l.at("token").get<std::string>()});
    }
    // Naming either key replaces the default characters, so an empty "characters" list alone
    // leaves none. With both keys the single one comes first.
    if (root.contains("character") || root.contains("characters")) s.characters.clear();
    if (root.contains("character")) s.characters.push_back(ParseCharacter(root.at("character")));
    for (const nlohmann::json& c : root.value("characters", nlohmann::json::array())) {
      s.characters.push_back(ParseCharacter(c));
    }
    // Compares each pair once. An entry without an id or guid takes part with its default value.
    for (std::size_t i = 0; i < s.characters.size(); ++i) {
      for (std::size_t j = 0; j < i; ++j) {
        if (s.characters[i].id == s.characters[j].id || s.characters[i].guid == s.characters[j].guid) {
          throw std::runtime_error("two characters share id " + std::to_string(s.characters[i].id) + " or guid " +
                                   s.characters[i].guid);
        }
      }
    }
    if (root.contains("answers")) {
      s.answers = root.at("answers");
      if (!s.answers.is_object()) throw std::runtime_error("\"answers\" is not an object");
    }
    for (const nlohmann::json& p : root.value("afterPlayStart", nlohmann::json::array())) {
      s.afterPlayStart.push_back(Push{p.at("record").get<std::string>(), p.value("body", nlohmann::json::object())});
    }
    for (const nlohmann::json& k : root.value("skills", nlohmann::json::array())) {
      // The fallback's type picks the range: std::int64_t{0} lets damage be 64 bits wide, while a
      // plain 0 or 1 holds the others to int. Only the key is required.
      s.skills.push_back(Skill{Required<int>(k, "key"), Whole(k, "damage", std::int64_t{0}), Whole(k, "hitMs", 0),
                               Whole(k, "coolTimeMs", 0), Whole(k, "buffKey", 0), Whole(k, "buffMs", 0),
                               Whole(k, "maxLevel", 1), Whole(k, "range", 0)});
    }
    for (const nlohmann::json& t : root.value("targets", nlohmann::json::array())) {
      s.targets.push_back(Target{Required<std::int64_t>(t, "id"), Whole(t, "hp", std::int64_t{0})});
    }
    for (const nlohmann::json& o : root.value("options", nlohmann::json::array())) {
      // A type listed twice keeps the later list, and an entry without a list stores an empty one.
      s.options[Required<int>(o, "type")] = o.value("list", nlohmann::json::array());
    }
    if (root.contains("items")) s.items = DevItemCatalog::Parse(root.at("items"));
    // Recipes and enchant are taken as they are, with no check of their shape here.
    if (root.contains("recipes")) s.recipes = root.at("recipes");
    if (root.contains("enchant")) s.enchant = root.at("enchant");
    if (root.contains("fusion")) {
      s.fusion = root.at("fusion");
      // The inner catch only puts the section's name before the message; the new throw still ends
      // in the outer catch.
      try {
        DevFieldFusion::CheckScenario(s.fusion);
      } catch (const std::exception& e) {
        throw std::runtime_error(std::string("\"fusion\": ") + e.what());
      }
    }
    if (root.contains("tutorials")) {
      s.tutorials = root.at("tutorials");
      if (!s.tutorials.is_array()) throw std::runtime_error("\"tutorials\" is not an array");
    }
    // The object sections from here on share one rule: an absent key leaves the member's default,
    // while a present value of another kind, null included, fails the whole parse.
    if (root.contains("exchange")) {
      s.exchange = root.at("exchange");
      if (!s.exchange.is_object()) throw std::runtime_error("\"exchange\" is not an object");
    }
    if (root.contains("servants")) {
      s.servants = root.at("servants");
      if (!s.servants.is_object()) throw std::runtime_error("\"servants\" is not an object");
    }
    if (root.contains("collections")) {
      s.collections = root.at("collections");
      if (!s.collections.is_object()) throw std::runtime_error("\"collections\" is not an object");
    }
    if (root.contains("constellations")) {
      s.constellations = root.at("constellations");
      if (!s.constellations.is_object()) throw std::runtime_error("\"constellations\" is not an object");
    }
    if (root.contains("stamps")) {
      s.stamps = root.at("stamps");
      if (!s.stamps.is_object()) throw std::runtime_error("\"stamps\" is not an object");
    }
    if (root.contains("pictorialBook")) {
      s.pictorialBook = root.at("pictorialBook");
      if (!s.pictorialBook.is_object()) throw std::runtime_error("\"pictorialBook\" is not an object");
    }
    if (root.contains("cashShop")) {
      s.cashShop = root.at("cashShop");
      if (!s.cashShop.is_object()) throw std::runtime_error("\"cashShop\" is not an object");
    }
    if (root.contains("inGameShop")) {
      s.inGameShop = root.at("inGameShop");
      if (!s.inGameShop.is_object()) throw std::runtime_error("\"inGameShop\" is not an object");
    }
    if (root.contains("dyeing")) {
      s.dyeing = root.at("dyeing");
      if (!s.dyeing.is_object()) throw std::runtime_error("\"dyeing\" is not an object");
    }
    // Quests, like tutorials, must be an array, unlike the sections around them.
    if (root.contains("quests")) {
      s.quests = root.at("quests");
      if (!s.quests.is_array()) throw std::runtime_error("\"quests\" is not an array");
    }
    if (root.contains("questBoards")) {
      s.questBoards = root.at("questBoards");
      if (!s.questBoards.is_object()) throw std::runtime_error("\"questBoards\" is not an object");
    }
    if (root.contains("dungeons")) {
      s.dungeons = root.at("dungeons");
      if (!s.dungeons.is_object()) throw std::runtime_error("\"dungeons\" is not an object");
    }
    if (root.contains("privateLand")) {
      s.privateLand = root.at("privateLand");
      if (!s.privateLand.is_object()) throw std::runtime_error("\"privateLand\" is not an object");
    }
    // The tables and timings inside aren't looked at here; the roulette test relies on this being
    // an object when it sets "bettingMs" and the others by name.
    if (root.contains("roulette")) {
      s.roulette = root.at("roulette");
      if (!s.roulette.is_object()) throw std::runtime_error("\"roulette\" is not an object");
    }
    if (root.contains("alliance")) {
      s.alliance = root.at("alliance");
      if (!s.alliance.is_object()) throw std::runtime_error("\"alliance\" is not an object");
    }
    if (root.contains("progression")) {
      s.progression = root.at("progression");
      if (!s.progression.is_object()) throw std::runtime_error("\"progression\" is not an object");
    }
    // The first pair is spelled out so the list's type can be deduced; the bare braces after it
    // convert to that type. The pointers make the loop write into s itself.
    for (auto [name, member] : {std::pair{"chat", &s.chat}, {"guild", &s.guild}, {"guildSkills", &s.guildSkills},
                                {"arcade", &s.arcade}, {"friends", &s.friends}, {"actorMoves", &s.actorMoves}}) {
      if (!root.contains(name)) continue;
      *member = root.at(name);
      if (!member->is_object()) throw std::runtime_error(std::string("\"") + name + "\" is not an object");
    }
    // Called only for the check, with the results dropped: after the name come the fallback, the
    // lowest and the highest value. These must follow the loop above, which fills both members.
    engine::Json::IntegerMember(s.friends, "cap", 0, 1, 100000);
    engine::Json::IntegerMember(s.actorMoves, "freeLevel", 0, 0, 100000);
    engine::Json::IntegerMember(s.actorMoves, "scrollKey", 1, 1, 1000000000);
    return s;
  } catch (const std::exception& e) {
    // Errors thrown by the JSON library land here too, as they derive from std::exception.
    if (error) *error = engine::Json::Shortened(e.what());
    return std::nullopt;
  }
}

std::optional<DevFieldScenario> DevFieldScenario::Load(const std::filesystem::path& file, std::string* error) {
  // Gets the caller's `error` directly, so a read failure is reported in ReadText's own words.
  const std::optional<std::string> text = engine::Files::ReadText(file, error);
  if (!text) return std::nullopt;
  std::string why;
  // The message goes to a local first, so the path can be put before it and a null `error` does no
  // harm.
  std::optional<DevFieldScenario> s = Parse(*text, &why);
  if (!s && error) *error = file.string() + ": " + why;
  return s;
}

// An account's own characters replace the shared ones, they don't add to them: with one character
// of its own and two without an account, it gets just the one.
std::vector<const DevFieldScenario::Character*> DevFieldScenario::CharactersOf(const std::string& account) const {
  std::vector<const Character*> own;
  std::vector<const Character*> shared;
  for (const Character& pc : characters) {
    if (pc.account == account) own.push_back(&pc);
    if (pc.account.empty()) shared.push_back(&pc);
  }
  return own.empty() ? shared : own;
}

// Parse refuses duplicate ids, so in a parsed scenario the first match is the only one; an unknown
// id gives null.
const DevFieldScenario::Character* DevFieldScenario::FindCharacter(std::int64_t id) const {
  for (const Character& pc : characters) {
    if (pc.id == id) return &pc;
  }
  return nullptr;
}

// A record with no entry gets "{}", so the caller has valid JSON either way.
std::string DevFieldScenario::AnswerBody(std::string_view record) const {
  const auto it = answers.find(std::string(record));
  return it == answers.end() ? std::string("{}") : it->dump();
}

}  // namespace devfield
