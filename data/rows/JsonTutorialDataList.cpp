/*
 * Reads the tutorial steps from JSON text. FromJsonText parses the text and calls Step for each
 * array element, and Step fills one record through the JsonTutorialDataListGet overload for each
 * member's type. A wrong type throws, and FromJsonText reports it as a plain false.
 */
#include "data/rows/JsonTutorialDataList.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

void JsonTutorialDataListGet(const json& o, const char* key, std::int32_t& out) {
  const auto it = o.find(key);
  // Null counts as absent for numbers and texts alike, and the member keeps its starting value.
  if (it == o.end() || it->is_null()) return;
  if (!it->is_number_integer()) throw std::runtime_error(key);
  const auto n = it->get<std::int64_t>();
  // Checked before narrowing: 2147483648 throws here and does not wrap to a negative number.
  if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) {
    throw std::runtime_error(key);
  }
  out = static_cast<std::int32_t>(n);
}

void JsonTutorialDataListGet(const json& o, const char* key, NullableString& out) {
  const auto it = o.find(key);
  if (it == o.end() || it->is_null()) return;
  if (!it->is_string()) throw std::runtime_error(key);
  out = it->get<std::string>();
}

JsonTutorialData Step(const json& o) {
  // A null element is refused too, so one bad step rejects the whole document.
  if (!o.is_object()) throw std::runtime_error("tutorial");
  JsonTutorialData d;
  JsonTutorialDataListGet(o, "key", d.key);
  JsonTutorialDataListGet(o, "type", d.type);
  JsonTutorialDataListGet(o, "step", d.step);
  JsonTutorialDataListGet(o, "desc", d.desc);
  JsonTutorialDataListGet(o, "actionType", d.actionType);
  JsonTutorialDataListGet(o, "touchScreen", d.touchScreen);
  JsonTutorialDataListGet(o, "openDelay", d.openDelay);
  JsonTutorialDataListGet(o, "targetTagID", d.targetTagID);
  JsonTutorialDataListGet(o, "targetOrder", d.targetOrder);
  JsonTutorialDataListGet(o, "targetKeyType", d.targetKeyType);
  JsonTutorialDataListGet(o, "targetKey_Int", d.targetKey_Int);
  JsonTutorialDataListGet(o, "targetKey_Str", d.targetKey_Str);
  JsonTutorialDataListGet(o, "extraValue0_Int", d.extraValue0_Int);
  JsonTutorialDataListGet(o, "bubblePosition01", d.bubblePosition01);
  JsonTutorialDataListGet(o, "bubbleDesc01", d.bubbleDesc01);
  JsonTutorialDataListGet(o, "failInputType", d.failInputType);
  JsonTutorialDataListGet(o, "failInputTimeout", d.failInputTimeout);
  JsonTutorialDataListGet(o, "failInputValue", d.failInputValue);
  JsonTutorialDataListGet(o, "failInputDescStr", d.failInputDescStr);
  JsonTutorialDataListGet(o, "checkstep", d.checkstep);
  return d;
}

}  // namespace

bool JsonTutorialDataList::FromJsonText(std::string_view text, JsonTutorialDataList& out) {
  const json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return false;
  try {
    JsonTutorialDataList read;
    const auto it = doc.find("tutorial");
    // An absent or null "tutorial" still succeeds and leaves the list unset, while [] gives a list
    // that is set but empty.
    if (it != doc.end() && !it->is_null()) {
      if (!it->is_array()) return false;
      // The list must exist before push_back reaches through it. Steps keep document order, and
      // repeated keys are not merged.
      read.tutorial.emplace();
      for (const auto& e : *it) read.tutorial->push_back(Step(e));
    }
    out = std::move(read);
    return true;
  } catch (const std::exception&) {
    // The thrown key name is dropped here, and out keeps its earlier content.
    return false;
  }
}
