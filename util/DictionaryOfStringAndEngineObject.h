#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include "util/SerializableDictionary.h"

// A named form of SerializableDictionary that scenes and templates keep.
class DictionaryOfStringAndEngineObject : public SerializableDictionary<std::string, engine::Ref<engine::Object>> {};
