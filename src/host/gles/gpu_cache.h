#pragma once

#include <memory>
#include <unordered_map>

#include "engine/rendering/identity.h"

namespace host {

// The device's copies of one kind of asset.
template <class Copy>
class GpuCache {
 public:
  // The copy is made at the first call.
  Copy& For(const engine::Identity& identity) {
    return entries_.try_emplace(identity.Key(), identity).first->second.copy;
  }

  void ReleaseUnused() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.asset.expired(); });
  }

  size_t Count() const { return entries_.size(); }

 private:
  struct Entry {
    explicit Entry(const engine::Identity& identity) : asset(identity.Watch()) {}

    std::weak_ptr<const void> asset;
    Copy copy;
  };

  std::unordered_map<const void*, Entry> entries_;
};

}  // namespace host
