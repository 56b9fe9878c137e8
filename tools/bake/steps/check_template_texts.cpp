/*
 * Looks up each key of templates::kTextKeys in the language table and throws at the first that is
 * absent. It reads the texts for itself, so it needs no other step to have run.
 */
#include <fmt/format.h>

#include <algorithm>

#include "bake/bake_error.h"
#include "bake/steps/steps.h"
#include "bake/tables/texts.h"
#include "templates/text_keys.h"

namespace bake {

void CheckTemplateTexts(const std::filesystem::path& content, Output&) {
  const std::filesystem::path folder = content / "texts";
  const std::vector<table::languageDefine> texts = ReadTexts(folder);
  for (const std::string_view key : templates::kTextKeys) {
    if (std::ranges::count(texts, key, &table::languageDefine::ID) == 0) {
      throw BakeError(folder, fmt::format("lacks the text \"{}\", which a template shows", key));
    }
  }
}

}  // namespace bake
