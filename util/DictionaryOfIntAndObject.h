#pragma once

#include <any>

#include "util/SerializableDictionary.h"

// A named form of SerializableDictionary that scenes and templates keep.
class DictionaryOfIntAndObject : public SerializableDictionary<int, std::any> {};
