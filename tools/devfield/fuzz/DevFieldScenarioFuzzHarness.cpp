/*
 * Feeds arbitrary bytes to the scenario parser and checks what it promises either way: a refusal
 * carries a short reason, and an accepted scenario is consistent in its characters and answer
 * bodies.
 */
#include "tools/devfield/fuzz/DevFieldScenarioFuzzHarness.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/ScopedLogLevel.h"
#include "engine/io/Json.h"
#include "engine/testing/FuzzCheck.h"
#include "tools/devfield/DevFieldScenario.h"

namespace {

using devfield::DevFieldScenario;
using engine::testing::FuzzCheck;

void CheckCharacters(const DevFieldScenario& s) {
  for (const DevFieldScenario::Character& pc : s.characters) {
    // Compares addresses, not values, so two characters sharing an id would fail here: the lookup
    // can return only one of them.
    FuzzCheck(s.FindCharacter(pc.id) == &pc, "a character is found by its id");
    FuzzCheck(pc.hp > 0, "a character has hit points");
    const std::vector<const DevFieldScenario::Character*> own = s.CharactersOf(pc.account);
    FuzzCheck(std::find(own.begin(), own.end(), &pc) != own.end(), "a character is among its account's");
  }
}

}  // namespace

std::size_t DevFieldScenarioFuzzOne(const std::uint8_t* data, std::size_t size) {
  // Keeps the log off until the function returns, so refused inputs do not flood the fuzzer's
  // output.
  const engine::ScopedLogLevel quiet(engine::LogLevel::Off);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string why;
  const std::optional<DevFieldScenario> s = DevFieldScenario::Parse(text, &why);
  if (!s) {
    FuzzCheck(!why.empty(), "a refusal says why");
    FuzzCheck(why.size() <= engine::Json::kReasonBytes + 3, "a refusal quotes little of the file");
    return 0;
  }
  CheckCharacters(*s);
  for (const auto& [record, body] : s->answers.items()) {
    nlohmann::json parsed;
    // Goes through AnswerBody, the text the skill book reads, rather than the stored value; only
    // whether it parses counts.
    FuzzCheck(engine::Json::Parse(s->AnswerBody(record), parsed), "an answer body is JSON text");
  }
  return 1;
}
