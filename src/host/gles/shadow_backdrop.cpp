/*
 * Decides when casters that hold still are worth a backdrop. With a ground at rest and a moving
 * box, the second drawing finds that the box moved, the third finds the same again and gives Draw,
 * and the fourth gives Reuse. Plan records a backdrop as drawn when it answers Draw, so the caller
 * has to draw it then.
 */
#include "host/gles/shadow_backdrop.h"

#include <algorithm>

using namespace engine;

namespace host {

ShadowBackdrop::Imprint::Imprint(const Mesh::Piece& caster)
    : mesh(caster.mesh->GetIdentity().Serial()),
      positions(caster.mesh->RevisionOf(Mesh::Channel::Positions)),
      indices(caster.mesh->RevisionOf(Mesh::Channel::Indices)),
      matrix(caster.matrix) {}

ShadowBackdrop::Use ShadowBackdrop::Plan(int size, std::span<const Mesh::Piece> casters, bool isWhole) {
  std::vector<Imprint> imprints(casters.begin(), casters.end());
  // With another number of casters, places in the list no longer match, so all count as moved.
  std::vector<bool> moved(imprints.size(), true);
  if (imprints.size() == lastDrawn_.size()) {
    for (size_t i = 0; i < imprints.size(); ++i) moved[i] = imprints[i] != lastDrawn_[i];
  }
  Use use = Use::None;
  if (!isWhole && IsUpToDate(size, imprints)) {
    use = Use::Reuse;
  } else if (!isWhole && moved == lastMoved_ && std::ranges::count(moved, false) > 0) {
    // The second time in a row that the same casters move: they will likely go on, and a backdrop pays.
    use = Use::Draw;
    size_ = size;
    drawn_ = imprints;
    holds_ = moved;
    holds_.flip();
  }
  lastDrawn_ = std::move(imprints);
  lastMoved_ = std::move(moved);
  return use;
}

bool ShadowBackdrop::IsUpToDate(int size, const std::vector<Imprint>& imprints) const {
  if (size != size_ || imprints.size() != drawn_.size()) return false;
  for (size_t i = 0; i < imprints.size(); ++i) {
    // Casters outside the backdrop may differ, as they are drawn over it.
    if (holds_[i] && imprints[i] != drawn_[i]) return false;
  }
  return true;
}

}  // namespace host
