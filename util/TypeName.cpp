#include "util/TypeName.h"

namespace util_detail {

// GCC and Clang both print "... [with T = Name]" or "... [T = Name]".
std::string FullTypeNameFromSignature(std::string_view signature) {
  std::string_view marker = "T = ";
  auto at = signature.find(marker);
  if (at == std::string_view::npos) return std::string(signature);
  std::string_view rest = signature.substr(at + marker.size());
  // The name ends at the closing bracket or at the next template argument
  // of the signature (";" in GCC), whichever comes first at depth 0.
  int depth = 0;
  std::size_t end = 0;
  for (; end < rest.size(); ++end) {
    char c = rest[end];
    if (c == '<' || c == '(' || c == '[') ++depth;
    if (c == '>' || c == ')') --depth;
    if (c == ']' && depth == 0) break;
    if (c == ']') --depth;
    if (c == ';' && depth == 0) break;
  }
  std::string_view raw = rest.substr(0, end);
  // Unnamed namespaces are not part of a type's readable name.
  std::string cleaned(raw);
  for (std::string_view anon : {"{anonymous}::", "(anonymous namespace)::"}) {
    for (std::size_t at; (at = cleaned.find(anon)) != std::string::npos;) cleaned.erase(at, anon.size());
  }
  raw = cleaned;
  std::string out;
  out.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == ':' && i + 1 < raw.size() && raw[i + 1] == ':') {
      out.push_back('.');
      ++i;
    } else {
      out.push_back(raw[i]);
    }
  }
  return out;
}

std::string ShortTypeName(std::string_view fullName) {
  // The last "." outside template arguments separates the namespace.
  int depth = 0;
  std::size_t cut = std::string_view::npos;
  for (std::size_t i = 0; i < fullName.size(); ++i) {
    char c = fullName[i];
    if (c == '<') ++depth;
    if (c == '>') --depth;
    if (c == '.' && depth == 0) cut = i;
  }
  return std::string(cut == std::string_view::npos ? fullName : fullName.substr(cut + 1));
}

}  // namespace util_detail
