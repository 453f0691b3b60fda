#pragma once

#include <string>
#include <string_view>

// Readable type names without run-time type information: the full name keeps
// namespaces joined with "." (as the client's managers and logs show them),
// the short name drops them. Computed once per type from the compiler's
// function signature.
namespace util_detail {
std::string FullTypeNameFromSignature(std::string_view signature);
std::string ShortTypeName(std::string_view fullName);

template <typename T>
constexpr std::string_view RawSignature() {
  return __PRETTY_FUNCTION__;
}
}  // namespace util_detail

template <typename T>
class TypeName {
 public:
  // "Core.UI.ViewManager" for Core::UI::ViewManager, "LoginManager" at global scope.
  static const std::string& Full() {
    static const std::string name = util_detail::FullTypeNameFromSignature(util_detail::RawSignature<T>());
    return name;
  }
  // "ViewManager" for Core::UI::ViewManager.
  static const std::string& Short() {
    static const std::string name = util_detail::ShortTypeName(Full());
    return name;
  }
};
