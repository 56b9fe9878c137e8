#pragma once

#include <memory>

namespace engine {

// Marks one state of an asset's data. No two states share a revision, also across assets; 0 is the empty state.
using Revision = unsigned long long;
Revision NextRevision();

// Lets a graphics device keep its own copy of an asset and notice when the asset has gone. Neither side points at the
// other, so either may end first, and an asset may end on any thread.
class Identity {
 public:
  Identity() = default;
  // A copy is a thing of its own.
  Identity(const Identity&) {}
  Identity& operator=(const Identity&) { return *this; }

  // No other identity ever has this number, unlike the key, which may come again once the asset has gone.
  Revision Serial() const { return serial_; }

  // No other identity has this key for as long as a result of Watch is held.
  const void* Key() const { return token_.get(); }
  std::weak_ptr<const void> Watch() const { return token_; }

 private:
  std::shared_ptr<const char> token_ = std::make_shared<char>();
  Revision serial_ = NextRevision();
};

}  // namespace engine
