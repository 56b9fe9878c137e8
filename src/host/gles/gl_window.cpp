/*
 * Opens an SDL window with an OpenGL ES 3 context, trying smoothed edges first and settling for
 * plain ones, and then makes the device that draws into it. State holds everything in the order in
 * which it has to be built, and taking it down runs the other way. The choice of window must be
 * final before the device is made, because the device's objects live in that window's context.
 */
#include "host/gles/gl_window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "host/gles/gles_device.h"

using namespace engine;

namespace host {
namespace {

constexpr int kSmoothingSamples = 4;
constexpr std::string_view kSoftwareRenderers[] = {"llvmpipe", "softpipe"};

// Left to itself SDL falls back on drivers that show nothing, and Wayland's library complains aloud when it is tried
// outside a session. The user's SDL_VIDEODRIVER comes before this.
const char* DriversWithADisplay() { return std::getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm"; }

class Video {
 public:
  explicit Video(bool isOffscreen) {
    // Signals are the application's business.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override priority makes offscreen win even over the user's SDL_VIDEODRIVER, while the
    // default priority gives way to it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOffscreen ? "offscreen" : DriversWithADisplay(),
                            isOffscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      // The destructor does not run after this, so a failed start is not followed by a quit.
      throw std::runtime_error(fmt::format("There is no display: {}", SDL_GetError()));
    }
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
};

bool DrawsInSoftware() {
  // A context must be current here. The renderer's string can hold more than the bare name, so the
  // name is searched for in it.
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::ranges::any_of(kSoftwareRenderers, [&](auto name) { return renderer.find(name) != renderer.npos; });
}

}  // namespace

struct GlWindow::State {
  explicit State(bool isOffscreen) : isOffscreen(isOffscreen), video(isOffscreen) {}

  // Replaces the window and its context. The window starts hidden.
  bool Open(const Options& options, int samples) {
    // The context goes first, as it was made for the window that is about to be destroyed.
    context.reset();
    window.reset();
    // The attributes have to be set before the window is created, since SDL chooses the window's
    // pixel format by them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
      SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    window.reset(SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    return context != nullptr;
  }

  bool isOffscreen;
  // The order of these members matters. They are destroyed from the last to the first: the device
  // deletes its GL objects while the context exists, then come the context, the window and SDL's
  // video.
  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
  std::optional<GlesDevice> device;
};

GlWindow::GlWindow(const Options& options) : state_(std::make_unique<State>(options.isOffscreen)) {
  // Smooth edges are next to free on a graphics card, and too dear in software.
  const bool isSmooth = !options.isOffscreen && state_->Open(options, kSmoothingSamples) && !DrawsInSoftware();
  if (!isSmooth && !state_->Open(options, 0)) {
    throw std::runtime_error(fmt::format("There is no OpenGL ES 3: {}", SDL_GetError()));
  }
  state_->device.emplace();
}

// Written here because the unique_ptr needs the whole of State to delete it, and the header only
// declares it.
GlWindow::~GlWindow() = default;

SDL_Window* GlWindow::Handle() const { return state_->window.get(); }

Vec2i GlWindow::DrawableSize() const {
  Vec2i size(0);
  SDL_GL_GetDrawableSize(Handle(), &size.x, &size.y);
  return size;
}

GraphicsDevice& GlWindow::Device() const { return *state_->device; }

Statistics GlWindow::GetStatistics() const { return state_->device->GetStatistics(); }

void GlWindow::Present() { state_->isOffscreen ? glFinish() : SDL_GL_SwapWindow(Handle()); }

}  // namespace host
