/*
 * Holds at most one showing, an owner with its tick, as a service that ends with the app; it
 * counts as up only while the owner lives.
 */
#include "engine/app/PausedScreen.h"

#include "engine/app/AppWide.h"
#include "engine/input/InputState.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Ref.h"

namespace quillory {
namespace {

struct Showing {
  Ref<const Object> owner;
  PausedScreen::Tick tick;
};

Showing& Current() { return Service<Showing>(); }

}  // namespace

void PausedScreen::Show(const Object& owner, Tick tick) { Current() = {owner, std::move(tick)}; }

void PausedScreen::Hide() { Current() = {}; }

bool PausedScreen::IsUp() { return static_cast<bool>(Current().owner); }

void PausedScreen::Play(float realSeconds) {
  if (!IsUp()) return;
  InputState::Current().BeginFrame();
  Service<PointerEvents>().Deliver();
  // A tap may have closed it.
  const Showing showing = Current();
  // Runs a copy, so that a tick that calls Hide or Show does not destroy the function it is still
  // running in.
  if (const Object* owner = showing.owner.Get()) Guarded(*owner, [&] { showing.tick(realSeconds); });
}

}  // namespace quillory
