#include "data/rows/JsonTutorialDataList.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

void Get(const json& o, const char* key, std::int32_t& out) {
  const auto it = o.find(key);
  if (it == o.end() || it->is_null()) return;
  if (!it->is_number_integer()) throw std::runtime_error(key);
  const auto n = it->get<std::int64_t>();
  if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) {
    throw std::runtime_error(key);
  }
  out = static_cast<std::int32_t>(n);
}

void Get(const json& o, const char* key, NullableString& out) {
  const auto it = o.find(key);
  if (it == o.end() || it->is_null()) return;
  if (!it->is_string()) throw std::runtime_error(key);
  out = it->get<std::string>();
}

JsonTutorialData Step(const json& o) {
  if (!o.is_object()) throw std::runtime_error("tutorial");
  JsonTutorialData d;
  Get(o, "key", d.key);
  Get(o, "type", d.type);
  Get(o, "step", d.step);
  Get(o, "desc", d.desc);
  Get(o, "actionType", d.actionType);
  Get(o, "touchScreen", d.touchScreen);
  Get(o, "openDelay", d.openDelay);
  Get(o, "targetTagID", d.targetTagID);
  Get(o, "targetOrder", d.targetOrder);
  Get(o, "targetKeyType", d.targetKeyType);
  Get(o, "targetKey_Int", d.targetKey_Int);
  Get(o, "targetKey_Str", d.targetKey_Str);
  Get(o, "extraValue0_Int", d.extraValue0_Int);
  Get(o, "bubblePosition01", d.bubblePosition01);
  Get(o, "bubbleDesc01", d.bubbleDesc01);
  Get(o, "failInputType", d.failInputType);
  Get(o, "failInputTimeout", d.failInputTimeout);
  Get(o, "failInputValue", d.failInputValue);
  Get(o, "failInputDescStr", d.failInputDescStr);
  Get(o, "checkstep", d.checkstep);
  return d;
}

}  // namespace

bool JsonTutorialDataList::FromJsonText(std::string_view text, JsonTutorialDataList& out) {
  const json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return false;
  try {
    JsonTutorialDataList read;
    const auto it = doc.find("tutorial");
    if (it != doc.end() && !it->is_null()) {
      if (!it->is_array()) return false;
      read.tutorial.emplace();
      for (const auto& e : *it) read.tutorial->push_back(Step(e));
    }
    out = std::move(read);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
