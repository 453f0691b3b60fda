#pragma once

#include <any>
#include <string>

#include "util/SerializableDictionary.h"

// A named form of SerializableDictionary that scenes and templates keep.
class DictionaryOfStringAndObject : public SerializableDictionary<std::string, std::any> {};
