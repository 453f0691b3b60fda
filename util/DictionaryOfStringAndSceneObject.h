#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include "util/SerializableDictionary.h"

// A named form of SerializableDictionary that scenes and templates keep.
class DictionaryOfStringAndSceneObject : public SerializableDictionary<std::string, engine::Ref<engine::SceneObject>> {};
