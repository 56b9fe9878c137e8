#include "bake/bake.h"

#include "bake/bake_error.h"
#include "bake/output.h"
#include "bake/parallel.h"
#include "bake/steps/steps.h"

namespace bake {

void Bake(const std::filesystem::path& content, const std::filesystem::path& out) {
  if (!std::filesystem::is_directory(content)) throw BakeError(content, "no such folder");
  Output output;
  InParallel(std::size(kSteps), [&](size_t step) { kSteps[step](content, output); });
  output.Publish(out);
}

}  // namespace bake
