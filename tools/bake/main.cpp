/*
 * The command line of the bake tool: reads the options, runs the jobs that were asked for and
 * turns an exception into a message and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "bake/bake.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
  std::filesystem::path content;
  std::filesystem::path out;
  std::filesystem::path sheet;
  std::vector<std::string> models;

  CLI::App app("Bakes Orvella's resources from their sources.");
  app.add_option("--content", content, "The folder of sources")->required()->type_name("DIR");
  // At least one of the two products must be named; both may be, and the resources are then made
  // first.
  CLI::App* products = app.add_option_group("What to make")->require_option();
  products->add_option("--out", out, "The folder of resources to make or replace")->type_name("DIR");
  products->add_option("--sheet", sheet, "A PNG file that shows the models from three sides")->type_name("FILE");
  app.add_option("--only", models, "The models to show on the sheet")->type_name("NAME");
  // Returns from main by itself on a wrong option or a request for help.
  CLI11_PARSE(app, argc, argv);

  engine::Log::SetEnabled(false);
  try {
    if (!out.empty()) bake::Bake(content, out);
    if (!sheet.empty()) bake::DrawSheet(content, models, sheet);
  } catch (const std::exception& failure) {
    engine::Log::Report("{}", failure.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
