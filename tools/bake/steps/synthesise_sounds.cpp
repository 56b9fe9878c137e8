/*
 * Takes each score from JSON to notes, to samples, to the bytes of a WAV file. Only the file's own
 * name is kept, so a score in a subfolder also lands directly in "Sounds".
 */
#include "bake/parallel.h"
#include "bake/sound/score.h"
#include "bake/sound/synthesiser.h"
#include "bake/sound/wav.h"
#include "bake/sources.h"
#include "bake/steps/steps.h"

namespace bake {

void SynthesiseSounds(const std::filesystem::path& content, Output& output) {
  ForEachSource(SourcesIn(content / "sounds"), [&](const std::filesystem::path& file) {
    const Samples samples = Perform(ReadScore(ReadSource(file)));
    output.Put("Sounds" / file.filename().replace_extension(".wav"), EncodeWav(samples));
  });
}

}  // namespace bake
