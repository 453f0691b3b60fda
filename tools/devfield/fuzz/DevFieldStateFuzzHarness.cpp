/*
 * Feeds arbitrary bytes to the state parser, with the registered features checking their own
 * parts, and then tests the accepted state by a round trip through its saved text. Check is the
 * link between the parser and the feature registry.
 */
#include "tools/devfield/fuzz/DevFieldStateFuzzHarness.h"

#include <string>
#include <string_view>

#include "engine/core/ScopedLogLevel.h"
#include "engine/io/Json.h"
#include "engine/testing/FuzzCheck.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/DevFieldState.h"

namespace {

using devfield::DevFieldState;
using engine::testing::FuzzCheck;

const devfield::DevFieldRegistry& Registry() {
  // Built on the first call and shared by all later inputs, so the features register once. It is
  // never deleted, which leaves no destructor to run at exit.
  static const devfield::DevFieldRegistry* registry = [] {
    auto* r = new devfield::DevFieldRegistry;
    devfield::DevFieldServer::AddFeatures(*r);
    return r;
  }();
  return *registry;
}

bool Check(const std::string& feature, const nlohmann::json& part, std::string* why) {
  return Registry().CheckState(feature, part, why);
}

}  // namespace

std::size_t DevFieldStateFuzzOne(const std::uint8_t* data, std::size_t size) {
  const engine::ScopedLogLevel quiet(engine::LogLevel::Off);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string why;
  const std::optional<DevFieldState> state = DevFieldState::Parse(text, Check, &why);
  if (!state) {
    FuzzCheck(!why.empty(), "a refusal says why");
    FuzzCheck(why.size() <= engine::Json::kReasonBytes + 3, "a refusal quotes little of the file");
    return 0;
  }
  for (const auto& [id, c] : state->All()) {
    FuzzCheck(state->Find(id) == &c && c.id == id, "a character is found by its id");
    // Zero hit points are allowed in a state, unlike in a scenario's character.
    FuzzCheck(c.hp >= 0 && c.hp <= c.hpMax, "hit points stay in range");
  }
  // What Save writes reads back as the same state.
  const std::string saved = state->ToJson().dump(2) + "\n";
  const std::optional<DevFieldState> again = DevFieldState::Parse(saved, Check, &why);
  // A failed check aborts, so the next line can dereference the second state.
  FuzzCheck(again.has_value(), "a saved state reads back");
  // Compares the JSON of both states, so a member that was lost or altered on the way shows up
  // without comparing the states field by field.
  FuzzCheck(again->ToJson() == state->ToJson(), "a saved state reads back the same");
  return 1;
}
