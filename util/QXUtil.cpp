#include "util/QXUtil.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace QXUT {

float QXUtil::FixedPointValue(float value) {
  float scaled = value * static_cast<float>(_fixedPointFactor);
  constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
  if (std::isnan(scaled)) return 0.0f;
  if (scaled > kMax) scaled = kMax;
  if (scaled < -kMax) scaled = -kMax;
  return static_cast<float>(static_cast<std::int32_t>(scaled)) / static_cast<float>(_fixedPointFactor);
}

namespace {

nlohmann::json ToJson(const MemberValue& v) {
  struct Visitor {
    nlohmann::json operator()(std::monostate) const { return nullptr; }
    nlohmann::json operator()(bool b) const { return b; }
    nlohmann::json operator()(std::int64_t i) const { return i; }
    nlohmann::json operator()(double d) const { return d; }
    nlohmann::json operator()(const std::string& s) const { return s; }
  };
  return std::visit(Visitor{}, v);
}

MemberValue FromJson(const nlohmann::json& j) {
  if (j.is_boolean()) return j.get<bool>();
  if (j.is_number_integer()) return j.get<std::int64_t>();
  if (j.is_number_float()) return j.get<double>();
  if (j.is_string()) return j.get<std::string>();
  return std::monostate{};
}

}  // namespace

std::string QXUtil::ToJsonText(const std::vector<TypeMembers::Member>* members, const void* obj) {
  nlohmann::json j = nlohmann::json::object();
  if (members)
    for (const auto& m : *members)
      if (!m.isProperty && m.isPublic) j[m.name] = ToJson(m.get(obj));
  return j.dump(4);
}

void QXUtil::FromJsonText(const std::vector<TypeMembers::Member>* members, void* obj, const std::string& text) {
  nlohmann::json j = nlohmann::json::parse(text);
  if (!members) return;
  for (const auto& m : *members) {
    if (m.isProperty || !m.isPublic || !m.set) continue;
    auto it = j.find(m.name);
    if (it != j.end() && !it->is_null()) m.set(obj, FromJson(*it));
  }
}

void QXUtil::CopyByName(const std::vector<TypeMembers::Member>* from, const void* source,
                        const std::vector<TypeMembers::Member>* to, void* target) {
  if (!from || !to) return;
  for (bool property : {true, false}) {
    for (const auto& src : *from) {
      if (src.isProperty != property || !src.isPublic) continue;
      const TypeMembers::Member* dst = TypeMembers::Find(to, src.name, property);
      if (!dst || !dst->set) continue;
      if (!dst->set(target, src.get(source)))
        throw std::invalid_argument("ConvertAtoB: member " + src.name + " does not fit its namesake");
    }
  }
}

std::map<std::type_index, std::map<std::string, QXUtil::ReflectionCache::MemberPair>>& QXUtil::ReflectionCache::Cache() {
  static std::map<std::type_index, std::map<std::string, MemberPair>> cache;
  return cache;
}

void QXUtil::ReflectionCache::InitializeType(std::type_index type, const std::vector<TypeMembers::Member>* members) {
  auto& cache = Cache();
  if (cache.count(type)) return;
  std::map<std::string, MemberPair> map;
  if (members) {
    for (const auto& m : *members)
      if (m.isProperty && m.isPublic) map[m.name] = {&m, nullptr};
    for (const auto& m : *members)
      if (!m.isProperty && m.isPublic) map[m.name] = {map.count(m.name) ? map[m.name].first : nullptr, &m};
  }
  cache[type] = std::move(map);
}

const TypeMembers::Member* QXUtil::ReflectionCache::Required(const TypeMembers::Member* m, std::string_view name) {
  if (!m) throw std::out_of_range("no public member named " + std::string(name));
  return m;
}

}  // namespace QXUT
