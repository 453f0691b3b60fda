#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Core {

// Texts attached to enum members (a string key, or a sprite name and a
// string key). Members get their attributes by registration:
//
//   EnumToTextsAttribute::Attach(ContentButton::Shop, {"menu_shop"});
//
// and readers fetch them with ExtensionEnum::GetAttribute.
class EnumToTextsAttribute {
 public:
  std::vector<std::string> Texts;

  template <class E>
  static void Attach(E member, std::vector<std::string> texts) {
    Registry()[{std::type_index(typeid(E)), static_cast<long long>(member)}].push_back(
        EnumToTextsAttribute{std::move(texts)});
  }
  // The attributes of one member, in the order attached.
  template <class E>
  static const std::vector<EnumToTextsAttribute>* Of(E member) {
    auto it = Registry().find({std::type_index(typeid(E)), static_cast<long long>(member)});
    return it == Registry().end() ? nullptr : &it->second;
  }

 private:
  static std::map<std::pair<std::type_index, long long>, std::vector<EnumToTextsAttribute>>& Registry() {
    static std::map<std::pair<std::type_index, long long>, std::vector<EnumToTextsAttribute>> registry;
    return registry;
  }
};

}  // namespace Core
