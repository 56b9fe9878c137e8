/*
 * Starts the engine's services, runs them in a fixed order in each frame and tears them down.
 * RunFrame advances time and takes in input, then runs posted work, component callbacks, tasks and
 * animation, lays out the interface and draws; destroying doomed objects and committing
 * preferences come last. Platform::Current and RequestExit find the running engine through
 * current_.
 */
#include "engine/engine.h"

#include <stdexcept>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/memory.h"
#include "engine/core/random.h"
#include "engine/device/preferences.h"
#include "engine/input/input.h"
#include "engine/rendering/renderer.h"
#include "engine/resources/assets.h"
#include "engine/scene/scene.h"
#include "engine/tasks/clock.h"
#include "engine/tasks/scheduler.h"
#include "engine/tasks/threads.h"
#include "engine/ui/interface.h"

namespace engine {

const Platform& Platform::Current() {
  if (!Engine::current_) throw std::logic_error("no engine is running");
  return Engine::current_->platform_;
}

Engine::Engine(Platform platform) : platform_(std::move(platform)) {
  KeepFreedMemory();
  if (current_) throw std::logic_error("an engine is running already");
  // Set before the services start, because Preferences::Load reaches the store through
  // Platform::Current, which throws while this is null.
  current_ = this;
  Clock::Reset();
  Input::Reset();
  Interface::Reset();
  Renderer::Reset();
  Random::Seed(platform_.seed);
  Preferences::Load();
}

Engine::~Engine() {
  Worker::Shutdown();
  // Tasks end while their owners are whole; the second time is for those that the farewells have started.
  Scheduler::Reset();
  Scene::Reset();
  Scheduler::Reset();
  Tween::Reset();
  MainThread::Reset();
  Assets::Reset();
  current_ = nullptr;
}

void Engine::RunFrame(float realSeconds, const Action& draw) {
  Clock::Advance(realSeconds);
  Input::BeginFrame();
  Interface::BeginFrame();
  MainThread::RunPosted();
  Scene::CallFirstFrames();
  Scene::CallFrames(&Component::OnFrame);
  Scheduler::ResumeDue();
  Tween::AdvanceAll(Clock::Delta());
  Animator::AdvanceAll(Clock::Delta());
  Scene::CallFrames(&Component::OnLateFrame);
  Interface::LayOut();
  if (draw) draw();
  Scheduler::ResumeAtFrameEnd();
  Scene::DestroyDoomed();
  Preferences::Commit();
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(isPaused_, paused) == paused) return;
  // This just queues the cancellations; the game sees them when the next RunFrame calls
  // Input::BeginFrame.
  if (paused) Input::CancelTouches();
  Scene::TellPause(paused);
  Preferences::Save();
  Preferences::Commit();
}

void Engine::Quit() {
  // The flag is set before the callbacks run, so a Quit called from one of them returns at once.
  if (std::exchange(hasQuit_, true)) return;
  Scene::TellQuit();
  Preferences::Save();
  Preferences::Commit();
}

void Engine::RequestExit(int code) {
  if (current_) current_->requestedExit_ = code;
}

}  // namespace engine
