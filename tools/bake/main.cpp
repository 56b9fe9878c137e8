#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "bake/bake.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
  std::filesystem::path content;
  std::filesystem::path out;

  CLI::App app("Bakes Orvella's resources from their sources.");
  app.add_option("--content", content, "The folder of sources")->required()->type_name("DIR");
  app.add_option("--out", out, "The folder of resources to make or replace")->required()->type_name("DIR");
  CLI11_PARSE(app, argc, argv);

  engine::Log::SetEnabled(false);
  try {
    bake::Bake(content, out);
  } catch (const std::exception& failure) {
    engine::Log::Report("{}", failure.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
