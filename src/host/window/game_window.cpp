#include "host/window/game_window.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/device/device.h"
#include "engine/rendering/renderer.h"
#include "host/system/quit_signals.h"

namespace host {
namespace {

using namespace engine;

// The share of the desktop that a new window may take, which leaves room for its frame.
constexpr float kDesktopShare = 0.9f;
constexpr int kSmallestSide = 160;
constexpr int kUsualRefreshRate = 60;
// How often a paused game looks for a signal that has not woken it.
constexpr int kPausedPollMilliseconds = 250;

GlWindow::Options OptionsFor(const std::string& title, Vec2i screen) {
  // The click that brings the focus back is a touch as well.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  return {.title = title, .size = screen / 2};
}

}  // namespace

GameWindow::GameWindow(const std::string& title, Vec2i screen) : window_(OptionsFor(title, screen)) {
  FitToDesktop(screen);
  // Nothing is typed into the game, and an input method would keep keys from it.
  SDL_StopTextInput();
  SDL_GL_SetSwapInterval(1);
  SDL_ShowWindow(window_.Handle());
}

Platform GameWindow::MakePlatform() { return {.graphics = &window_.Device(), .mixer = &mixer_}; }

void GameWindow::SetIcon(const Picture& icon) {
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, icon.width, icon.height, 0, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!surface) return;
  for (int y = 0; y < icon.height; ++y) {
    std::memcpy(static_cast<char*>(surface->pixels) + (icon.height - 1 - y) * surface->pitch,
                &icon.pixels[size_t(y) * icon.width], icon.width * sizeof(Color8));
  }
  SDL_SetWindowIcon(window_.Handle(), surface.get());
}

int GameWindow::Run(Engine& game) {
  pacer_.Restart();
  while (!isClosed_ && !WasQuitSignalled()) {
    if (game.IsPaused()) {
      SDL_WaitEventTimeout(nullptr, kPausedPollMilliseconds);
      HandleEvents(game);
      if (needsRepaint_ && !isMinimised_) Draw();
    } else {
      const float seconds = pacer_.BeginFrame(FramesPerSecond());
      HandleEvents(game);
      input_.TurnWheel(seconds);
      if (!game.IsPaused()) game.RunFrame(seconds, [this] { Draw(); });
    }
    if (const auto code = game.RequestedExit()) return *code;
  }
  game.Quit();
  return EXIT_SUCCESS;
}

void GameWindow::FitToDesktop(Vec2i screen) {
  SDL_Window* handle = window_.Handle();
  SDL_SetWindowMinimumSize(handle, kSmallestSide, kSmallestSide);
  const int display = SDL_GetWindowDisplayIndex(handle);
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(display, &desktop) != 0) return;
  const Vec2 room = Vec2(desktop.w, desktop.h) * kDesktopShare / Vec2(screen);
  const Vec2i size = glm::round(Vec2(screen) * std::min({room.x, room.y, 1.0f}));
  SDL_SetWindowSize(handle, size.x, size.y);
  SDL_SetWindowPosition(handle, desktop.x + (desktop.w - size.x) / 2, desktop.y + (desktop.h - size.y) / 2);
}

void GameWindow::HandleEvents(Engine& game) {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, game);
}

void GameWindow::Handle(const SDL_Event& event, Engine& game) {
  if (event.type == SDL_QUIT) isClosed_ = true;
  if (event.type == SDL_WINDOWEVENT) NoteWindowEvent(event.window);
  // A press can come ahead of the focus that it brings.
  if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) hasLostFocus_ = false;
  SetPaused(hasLostFocus_ || isMinimised_, game);
  if (game.IsPaused()) return;

  Vec2i size;
  SDL_GetWindowSize(window_.Handle(), &size.x, &size.y);
  input_.Feed(event, size);
}

void GameWindow::NoteWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      hasLostFocus_ = event.event == SDL_WINDOWEVENT_FOCUS_LOST;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      isMinimised_ = event.event == SDL_WINDOWEVENT_MINIMIZED;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      needsRepaint_ = true;
      break;
  }
}

void GameWindow::SetPaused(bool paused, Engine& game) {
  if (paused == game.IsPaused()) return;
  game.SetPaused(paused);
  mixer_.SetPaused(paused);
  input_.Release();
  pacer_.Restart();
}

// A still frame is not presented at all. That is the cheapest way to go on showing its picture, and the only sure one:
// after a swap the back buffer holds nothing that can be counted on. Where the window system throws the picture away,
// as when another window has lain over it, it says so, and the next frame is drawn whatever.
void GameWindow::Draw() {
  if (std::exchange(needsRepaint_, false)) Renderer::ForgetWindowPicture();
  if (Renderer::DrawFrame(window_.DrawableSize())) window_.Present();
}

int GameWindow::FramesPerSecond() {
  if (Device::TargetFrameRate() > 0) return Device::TargetFrameRate();
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.Handle()), &mode);
  return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

}  // namespace host
