#pragma once

#include <string>

#include "util/SerializableDictionary.h"

// A named form of SerializableDictionary that scenes and templates keep.
class DictionaryOfIntAndString : public SerializableDictionary<int, std::string> {};
