/*
 * Loads the models once and derives from them the tables, the files of each model and the scenes.
 * The language table is filled before the catalogue is read, because the names in the catalogue
 * are checked against it. The catalogue then fills further tables and is handed on to the scenes.
 */
#include "bake/bake_error.h"
#include "bake/models/model.h"
#include "bake/models/pictures.h"
#include "bake/parallel.h"
#include "bake/scenes/scenes.h"
#include "bake/sources.h"
#include "bake/steps/steps.h"
#include "bake/tables/catalogue.h"
#include "bake/tables/texts.h"
#include "data/saves/tuning_record.h"
#include "data/tables/table_writer.h"

namespace bake {
namespace {

// The menu shows a thumbnail at its own size, and this much fits on a card.
constexpr int kThumbnailSide = 380;

// Called through InParallel for different models, so the calls share nothing but the output.
void PutModel(const Model& model, Output& output) {
  output.Put("Voxels/" + model.name + ".bytes", model.vox);
  output.Put("2d_X/" + model.name + ".json", WriteCellFile({{"0", model.cells}}));
  output.Put("MapUI/" + model.name + ".png", engine::EncodePng(Thumbnail(model, kThumbnailSide)));
}

}  // namespace

void BakeModelsAndTables(const std::filesystem::path& content, Output& output) {
  const std::vector<Model> models = LoadModels(SourcesIn(content / "models"));
  // A missing folder gives an empty list of sources rather than an error, so it is reported here.
  if (models.empty()) throw BakeError(content / "models", "holds no model");

  table::Table tables;
  tables.gameProps.push_back(GlobalDate());
  tables.language = ReadTexts(content / "texts");
  const Catalogue catalogue = Catalogue::Read(content / "tables/catalogue.json", models, tables.language);
  catalogue.FillTables(models, tables);
  output.Put("Config.bytes", table::WriteTableFile(tables));

  InParallel(models.size(), [&](size_t index) { PutModel(models[index], output); });
  BakeScenes(content / "scenes", catalogue, models, output);
}

}  // namespace bake
