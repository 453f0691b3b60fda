#include "tools/devfield/DevFieldScenario.h"

#include <fstream>
#include <sstream>

namespace devfield {

std::optional<DevFieldScenario> DevFieldScenario::Parse(std::string_view json, std::string* error) {
  try {
    const nlohmann::json root = nlohmann::json::parse(json);
    if (!root.is_object()) throw std::runtime_error("the scenario is not a JSON object");
    DevFieldScenario s;
    s.developAccounts = root.value("developAccounts", std::vector<std::string>{});
    s.developSessionKey = root.value("developSessionKey", std::string("1"));
    for (const nlohmann::json& l : root.value("socialLogins", nlohmann::json::array())) {
      s.socialLogins.push_back(SocialLogin{l.at("type").get<int>(), l.at("user").get<std::string>(),
                                           l.at("token").get<std::string>()});
    }
    if (root.contains("character")) {
      const nlohmann::json& c = root.at("character");
      s.character.id = c.value("id", s.character.id);
      s.character.guid = c.value("guid", s.character.guid);
      s.character.name = c.value("name", s.character.name);
      s.character.slot = c.value("slot", s.character.slot);
    }
    if (root.contains("answers")) {
      s.answers = root.at("answers");
      if (!s.answers.is_object()) throw std::runtime_error("\"answers\" is not an object");
    }
    for (const nlohmann::json& p : root.value("afterPlayStart", nlohmann::json::array())) {
      s.afterPlayStart.push_back(Push{p.at("record").get<std::string>(), p.value("body", nlohmann::json::object())});
    }
    for (const nlohmann::json& k : root.value("skills", nlohmann::json::array())) {
      s.skills.push_back(Skill{k.at("key").get<int>(), k.value("damage", std::int64_t{0}), k.value("hitMs", 0),
                               k.value("coolTimeMs", 0), k.value("buffKey", 0), k.value("buffMs", 0),
                               k.value("maxLevel", 1)});
    }
    for (const nlohmann::json& t : root.value("targets", nlohmann::json::array())) {
      s.targets.push_back(Target{t.at("id").get<std::int64_t>(), t.value("hp", std::int64_t{0})});
    }
    for (const nlohmann::json& o : root.value("options", nlohmann::json::array())) {
      s.options[o.at("type").get<int>()] = o.value("list", nlohmann::json::array());
    }
    return s;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

std::optional<DevFieldScenario> DevFieldScenario::Load(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file);
  if (!in) {
    if (error) *error = "cannot read " + file.string();
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string why;
  std::optional<DevFieldScenario> s = Parse(text.str(), &why);
  if (!s && error) *error = file.string() + ": " + why;
  return s;
}

std::string DevFieldScenario::AnswerBody(std::string_view record) const {
  const auto it = answers.find(std::string(record));
  return it == answers.end() ? std::string("{}") : it->dump();
}

}  // namespace devfield
