#pragma once

// The steps of a bake, one source file each. A step reads below `content`, puts what it makes into `output` and
// throws a BakeError for a source that it cannot use. Steps run at the same time and know nothing of each other.

#include <filesystem>

#include "bake/output.h"

namespace bake {

// content/files/** as it is.
void CopyFiles(const std::filesystem::path& content, Output& output);

// content/art/<name>.svg to the picture "Art/<name>".
void DrawArt(const std::filesystem::path& content, Output& output);

// The score content/sounds/<name>.json to the sound "Sounds/<name>".
void SynthesiseSounds(const std::filesystem::path& content, Output& output);

// The numbers of the painting face, from a font.
void BakeNumberAtlas(const std::filesystem::path& content, Output& output);

// Each of content/models as a .vox file, a cell file and a thumbnail, and "Config" from them, content/tables and
// content/texts; then content/scenes, in which the models stand.
void BakeModelsAndTables(const std::filesystem::path& content, Output& output);

// Makes nothing: it stops the bake when content/texts lacks a text that a template shows.
void CheckTemplateTexts(const std::filesystem::path& content, Output& output);

inline constexpr void (*kSteps[])(const std::filesystem::path& content, Output& output) = {
    CopyFiles, BakeModelsAndTables, BakeNumberAtlas, DrawArt, SynthesiseSounds, CheckTemplateTexts,
};

}  // namespace bake
