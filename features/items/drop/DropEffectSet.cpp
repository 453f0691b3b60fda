/*
 * Switches the renderers, animators and particle systems of one object as a group. Collect fills
 * three lists of references, and the other methods walk them, testing each reference before use
 * because a part may be gone by then. Stop leaves the lists filled, so Play can follow it without
 * another Collect.
 */
#include "features/items/drop/DropEffectSet.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace {

template <class T>
std::vector<engine::Ref<T>> RefsOf(const std::vector<T*>& parts) {
  std::vector<engine::Ref<T>> refs;
  refs.reserve(parts.size());
  for (T* part : parts) refs.emplace_back(part);
  return refs;
}

}  // namespace

// Assigning replaces the earlier lists, so collecting again leaves no duplicates.
void DropEffectSet::Collect(engine::SceneObject& root, bool includeInactive) {
  renderers_ = RefsOf(root.GetComponentsInChildren<engine::Renderer>(includeInactive));
  animators_ = RefsOf(root.GetComponentsInChildren<engine::Animator>(includeInactive));
  particles_ = RefsOf(root.GetComponentsInChildren<engine::ParticleSystem>(includeInactive));
}

void DropEffectSet::Clear() {
  renderers_.clear();
  animators_.clear();
  particles_.clear();
}

void DropEffectSet::Play() {
  ShowRenderers();
  RestartAnimators();
  PlayParticles();
}

void DropEffectSet::Stop() {
  for (const auto& renderer : renderers_)
    if (engine::Renderer* r = renderer.Get()) r->SetEnabled(false);
  DisableAnimators();
  for (const auto& particles : particles_)
    if (engine::ParticleSystem* p = particles.Get()) p->Stop();
}

void DropEffectSet::RestartAnimators() {
  for (const auto& animator : animators_) {
    engine::Animator* a = animator.Get();
    if (!a) continue;
    a->SetEnabled(true);
    // Without a layer there is no state to read at index 0; the animator just stays enabled.
    if (a->layerCount() == 0) continue;
    const std::string state = a->GetCurrentAnimatorStateInfo(0).name;
    // Playing the current state again from time 0 rewinds it; an animator with an unnamed state is
    // left where it is.
    if (!state.empty()) a->Play(state, 0, 0.0f);
  }
}

void DropEffectSet::ShowRenderers() {
  for (const auto& renderer : renderers_)
    if (engine::Renderer* r = renderer.Get()) r->SetEnabled(true);
}

void DropEffectSet::PlayParticles() {
  for (const auto& particles : particles_)
    if (engine::ParticleSystem* p = particles.Get()) p->Play(true);
}

void DropEffectSet::DisableAnimators() {
  for (const auto& animator : animators_)
    if (engine::Animator* a = animator.Get()) a->SetEnabled(false);
}
