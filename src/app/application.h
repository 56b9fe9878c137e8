#pragma once

#include "app/launch.h"
#include "engine/engine.h"
#include "host/network/curl_client.h"
#include "host/store/sqlite_store.h"
#include "host/text/pango_text.h"

namespace app {

// The whole game on the desktop host, with its first scene loaded and ready for the first frame.
// The game's layers keep statics, so a process can run it only once.
class Application {
 public:
  // `platform` brings what differs between a window and the driver: graphics, sound, the wall clock and the opening of
  // addresses. The rest is filled in here. The launch must outlive the application.
  Application(const Launch& launch, engine::Platform platform);

  engine::Engine& Game() { return engine_; }

 private:
  engine::Platform Complete(engine::Platform platform, const Launch& launch);

  host::SqliteStore store_;
  host::CurlClient http_;
  host::PangoText text_;
  engine::Engine engine_;
};

}  // namespace app
