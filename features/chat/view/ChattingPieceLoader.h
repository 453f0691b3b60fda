#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

// The pieces of one chat line view, each loaded from its template by
// address for the view's object: every loaded piece is filled, placed
// under its parent at its order among the pieces there (so pieces keep
// text order whatever order the loads complete in) and kept. Releasing
// forgets the content: the loads still pending for it release their piece
// when it arrives, as they do once the view is gone.
class ChattingPieceLoader {
 public:
  using Fill = std::function<void(engine::SceneObject& piece)>;

  explicit ChattingPieceLoader(int ownerId);
  ~ChattingPieceLoader();
  ChattingPieceLoader(const ChattingPieceLoader&) = delete;
  ChattingPieceLoader& operator=(const ChattingPieceLoader&) = delete;

  void Load(const char* address, int order, engine::SceneObject* parent, Fill fill);
  // Releases the pieces, last first, and forgets the loads pending.
  void ReleaseAll();

  const std::vector<engine::Ref<engine::SceneObject>>& Pieces() const;
  int Remaining() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};
