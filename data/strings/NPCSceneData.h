#pragma once

#include <memory>
#include <vector>

#include "data/store/NullableString.h"
#include "data/tables/NPCSceneDataFields.h"

// One line of a quest dialogue, as the dialog player reads it.
class NPCSceneData : public NPCSceneDataFields {
 public:
  using List = std::vector<std::shared_ptr<NPCSceneData>>;

  // The lines of a quest in a quest state, in store order; empty when none.
  static List FindAll(const NullableString& questId, const NullableString& stat);
  // The same lines appended to the caller's list; true.
  static bool FindAll(const NullableString& questId, const NullableString& stat, List& Outs);
  // The same lines as an array sized by the store's count; empty when none.
  static List FindAll_Array(const NullableString& questId, const NullableString& stat);

  // The emotion keys of the player's character and of the NPC slots; none
  // when the record holds none.
  const record::Array<std::int32_t>& GetPC_Emotion_ID() const { return PC_Emotion_ID; }
  const record::Array<std::int32_t>& GetNPC_Emotion01() const { return NPC_Emotion01; }
  const record::Array<std::int32_t>& GetNPC_Emotion02() const { return NPC_Emotion02; }
  const record::Array<std::int32_t>& GetNPC_Emotion03() const { return NPC_Emotion03; }
};
