/*
 * Turns the lists of a catalogue file into rows of the game's tables. Read passes what it parsed
 * through Check, so that FillTables can rely on every listed name being that of a model. A model's
 * number is its position in the list given to FillTables, plus one, and DailyOrder writes those
 * same numbers, so the order of the models must not change between the tables.
 */
#include "bake/tables/catalogue.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <numeric>
#include <ranges>
#include <set>

#include "bake/bake_error.h"
#include "bake/sources.h"
#include "bake/tables/camera_row.h"
#include "data/record/json.h"
#include "engine/core/text.h"

namespace bake {
namespace {

using Names = Catalogue::Names;

// The file may list fewer days, or none; the remaining ones get an order without openers.
constexpr size_t kFewestDays = 7;

constexpr char kLocked[] = "N";
constexpr char kUnlocked[] = "Y";

template <class Range, class Projection = std::identity>
bool Holds(const Range& range, const std::string& name, Projection projection = {}) {
  return std::ranges::find(range, name, projection) != std::ranges::end(range);
}

std::string Joined(const auto& items) { return fmt::format("{}", fmt::join(items, ",")); }

// Models and days count from 1, scenes from 0.
int NumberOf(size_t position) { return int(position) + 1; }

void Check(const Catalogue& catalogue, const std::filesystem::path& file, std::span<const Model> models,
           std::span<const table::languageDefine> texts) {
  // The set of seen names lives for one call, so a repeat counts only within one list: a model may
  // stand in two categories, but not twice in the same one.
  const auto checkOnce = [&](const auto& names, std::string_view kind, const auto& known, auto nameOf) {
    std::set<std::string> seen;
    for (const std::string& name : names) {
      if (!Holds(known, name, nameOf)) throw BakeError(file, fmt::format("there is no {} \"{}\"", kind, name));
      if (!seen.insert(name).second) throw BakeError(file, fmt::format("\"{}\" is listed twice", name));
    }
  };
  const auto checkModels = [&](const auto& names) { checkOnce(names, "model", models, &Model::name); };

  Names keys = {catalogue.gallery};
  Names inScenes;
  for (const Catalogue::Group& category : catalogue.categories) {
    keys.push_back(category.name);
    checkModels(category.models);
  }
  for (const Catalogue::Group& scene : catalogue.scenes) {
    keys.push_back(scene.name);
    // The models of all scenes go into one list, so that a model in two scenes counts as a repeat.
    // ModelRow has room for a single scene name.
    inScenes.insert(inScenes.end(), scene.models.begin(), scene.models.end());
  }
  checkModels(inScenes);
  checkModels(catalogue.locked);
  checkModels(std::views::keys(catalogue.versions));
  std::ranges::for_each(catalogue.days, checkModels);
  // The gallery, the categories and the scenes are checked together, so not even a category and a
  // scene may share a text key.
  checkOnce(keys, "text", texts, &table::languageDefine::ID);
}

table::mapinfoDefine ModelRow(const Catalogue& catalogue, const Model& model, int number) {
  table::mapinfoDefine row = CameraRow(model);
  row.Index = row.ListIndex = number;
  row.ID = std::to_string(number);
  row.ModleNamne = model.name;
  row.IsLock = Holds(catalogue.locked, model.name) ? kLocked : kUnlocked;
  row.BoxTotal = std::to_string(model.cells.size());
  if (catalogue.versions.contains(model.name)) row.Version = catalogue.versions.at(model.name);
  for (const Catalogue::Group& scene : catalogue.scenes) {
    if (Holds(scene.models, model.name)) row.SceneName = scene.name;
  }
  return row;
}

// The day's openers come first. The rest follow from small to large on the first day, and shuffled on the others.
std::string DailyOrder(std::span<const Model> models, const Names& openers, size_t day) {
  // Tuples compare from the left. The first part is the place among the openers, and a model that
  // is not one gets openers.size(): with openers b and a, b ranks 0, a ranks 1 and the rest 2. The
  // hash of name and day settles the order of the rest after the first day, different from day to
  // day yet the same in every bake.
  const auto rank = [&](int number) {
    const Model& model = models[number - 1];
    return std::tuple(std::ranges::find(openers, model.name) - openers.begin(), day == 0 ? model.cells.size() : 0,
                      engine::Md5Hex(model.name + std::to_string(day)));
  };
  std::vector<int> numbers(models.size());
  std::iota(numbers.begin(), numbers.end(), NumberOf(0));
  std::ranges::sort(numbers, {}, rank);
  return Joined(numbers);
}

}  // namespace

Catalogue Catalogue::Read(const std::filesystem::path& file, std::span<const Model> models,
                          std::span<const table::languageDefine> texts) {
  Catalogue catalogue;
  if (!std::filesystem::exists(file)) return catalogue;
  if (!record::Read(ReadJsonSource(file), catalogue)) throw BakeError(file, "a member has the wrong type");
  Check(catalogue, file, models, texts);
  return catalogue;
}

void Catalogue::FillTables(std::span<const Model> models, table::Table& tables) const {
  for (const Model& model : models) {
    // The size is taken before the push, so the first model of an empty table gets number 1.
    tables.mapinfo.push_back(ModelRow(*this, model, NumberOf(tables.mapinfo.size())));
    tables.mapinfo_B.push_back({tables.mapinfo.back()});
  }

  for (const Group& scene : scenes) {
    const int index = int(tables.sceneinfo.size());
    tables.sceneinfo.push_back({index, std::to_string(index), scene.name, scene.name, Joined(scene.models)});
  }

  tables.sortinfo.push_back({gallery, Joined(models | std::views::transform(&Model::name))});
  for (const Group& category : categories) tables.sortinfo.push_back({category.name, Joined(category.models)});

  // With two days listed the loop still runs seven times, and days 2 to 6 get no openers; with ten
  // listed it runs ten times.
  for (size_t day = 0; day < std::max(days.size(), kFewestDays); ++day) {
    const std::string order = DailyOrder(models, day < days.size() ? days[day] : Names(), day);
    tables.DateSequence.push_back({NumberOf(day), order, order});
  }
}

}  // namespace bake
