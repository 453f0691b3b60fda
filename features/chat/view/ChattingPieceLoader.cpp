/*
 * Loads the pieces of a chat line asynchronously and puts them in order as they arrive. Load notes
 * the current content number, and the callback compares it with the state's before it fills and
 * places the piece. ReleaseAll raises that number, which turns loads still under way into strays
 * that release their own piece.
 */
#include "features/chat/view/ChattingPieceLoader.h"

#include "assets/MirelAddressables.h"
#include "engine/core/SceneObject.h"

struct ChattingPieceLoader::State {
  struct Placed {
    int order;
    engine::Ref<engine::SceneObject> object;
  };

  int ownerId = 0;
  int content = 0;  // which content the pending loads belong to
  int remaining = 0;
  std::vector<Placed> placed;
  std::vector<engine::Ref<engine::SceneObject>> pieces;

  void Place(engine::SceneObject& piece, int order, engine::SceneObject& parent) {
    piece.transform()->SetParent(parent.transform(), false);
    int index = 0;
    for (const Placed& p : placed) {
      engine::SceneObject* other = p.object.Get();
      // Only living pieces under the same parent count: with orders 0 and 4 placed, a piece of
      // order 2 gets index 1.
      if (other && other->transform()->parent() == parent.transform() && p.order < order) ++index;
    }
    piece.transform()->SetSiblingIndex(index);
    placed.push_back({order, engine::Ref<engine::SceneObject>(&piece)});
    pieces.emplace_back(&piece);
  }
};

ChattingPieceLoader::ChattingPieceLoader(int ownerId) : state_(std::make_shared<State>()) { state_->ownerId = ownerId; }

ChattingPieceLoader::~ChattingPieceLoader() = default;

void ChattingPieceLoader::Load(const char* address, int order, engine::SceneObject* parent, Fill fill) {
  if (!parent) return;
  ++state_->remaining;
  // A weak pointer, so that a pending load does not keep the state alive after its loader is gone.
  std::weak_ptr<State> weak = state_;
  engine::Ref<engine::SceneObject> under(parent);
  const int content = state_->content;
  MirelAddressables::InstantiateAsync(
      state_->ownerId, address, [weak, under, content, order, fill = std::move(fill)](engine::SceneObject* piece) {
        if (!piece) return;
        std::shared_ptr<State> state = weak.lock();
        engine::SceneObject* parentObject = under.Get();
        if (!state || state->content != content || !parentObject) {
          MirelAddressables::ReleaseInstance(piece);
          return;
        }
        // Strays return before this line. ReleaseAll has already set the count to zero, and a late
        // arrival must not take it below that.
        --state->remaining;
        // Filled before it is placed, so the piece has its content by the time it joins its
        // siblings.
        fill(*piece);
        state->Place(*piece, order, *parentObject);
      });
}

void ChattingPieceLoader::ReleaseAll() {
  for (auto it = state_->pieces.rbegin(); it != state_->pieces.rend(); ++it) {
    if (engine::SceneObject* piece = it->Get()) MirelAddressables::ReleaseInstance(piece);
  }
  state_->pieces.clear();
  state_->placed.clear();
  state_->remaining = 0;
  ++state_->content;
}

const std::vector<engine::Ref<engine::SceneObject>>& ChattingPieceLoader::Pieces() const { return state_->pieces; }

int ChattingPieceLoader::Remaining() const { return state_->remaining; }
