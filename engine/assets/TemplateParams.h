#pragma once

#include <map>
#include <string>

namespace engine {

// Named texts a template hands to its builder, so that one builder can make
// several templates (an effect with another colour, a panel with another
// title key). Values are data only; the builder decides what they mean.
using TemplateParams = std::map<std::string, std::string, std::less<>>;

}  // namespace engine
