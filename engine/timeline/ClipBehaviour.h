#pragma once

namespace engine {

class Object;

// What a clip of a timeline runs while its director plays. Behaviours are
// made by the content that builds the timeline and called by the director:
// at graph start and stop, when the playhead enters and leaves the clip,
// and each evaluated frame while inside it (PrepareFrame with the clip's
// local time, then ProcessFrame with its weight and its track's binding).
class ClipBehaviour {
 public:
  struct Frame {
    double localTime = 0.0;
    double duration = 0.0;
    float weight = 1.0f;
    Object* binding = nullptr;
  };

  virtual ~ClipBehaviour() = default;
  virtual void OnGraphStart() {}
  virtual void OnGraphStop() {}
  virtual void OnClipStart(const Frame& frame) { (void)frame; }
  virtual void OnClipStop(const Frame& frame) { (void)frame; }
  virtual void PrepareFrame(const Frame& frame) { (void)frame; }
  virtual void ProcessFrame(const Frame& frame) { (void)frame; }
};

}  // namespace engine
