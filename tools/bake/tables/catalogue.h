#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "bake/models/model.h"
#include "data/record/fields.h"
#include "data/tables/table.h"

namespace bake {

// Where the game shows each model. A model that it does not list is in the gallery only.
struct Catalogue {
  using Names = std::vector<std::string>;

  struct Group {
    std::string name;  // Also a text key.
    Names models;

    RECORD_FIELDS(name, models);
  };

  // A missing file is an empty catalogue. One that names a model or a text that does not exist is a BakeError.
  static Catalogue Read(const std::filesystem::path& file, std::span<const Model> models,
                        std::span<const table::languageDefine> texts);

  // Fills mapinfo, mapinfo_B, sceneinfo, sortinfo and DateSequence.
  void FillTables(std::span<const Model> models, table::Table& tables) const;

  std::string gallery = "All";  // The text key of the first tab, which holds every model.
  std::vector<Group> categories;
  std::vector<Group> scenes;
  Names locked;
  std::vector<Names> days;  // The models that open each day's gallery.
  std::map<std::string, int> versions;

  RECORD_FIELDS(gallery, categories, scenes, locked, days, versions);
};

}  // namespace bake
