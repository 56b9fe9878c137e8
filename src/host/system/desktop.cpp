/*
 * Answers questions about the user's desktop from GLib, SDL, uname and /proc, and opens addresses
 * through SDL. The functions neither call on one another's results nor keep state here.
 */
#include "host/system/desktop.h"

#include <SDL.h>
#include <glib.h>
#include <sys/utsname.h>

#include <algorithm>
#include <string_view>

#include "engine/core/log.h"

namespace host {
namespace {

constexpr std::string_view kOpenableSchemes[] = {"https://", "http://", "mailto:"};

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

std::filesystem::path UserDataFolder() { return g_get_user_data_dir(); }

std::filesystem::path UserPictureFolder() {
  const char* chosen = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
  // GLib gives null where the user has no picture folder configured.
  return chosen ? chosen : std::filesystem::path(g_get_home_dir()) / "Pictures";
}

// The link names the executable itself, so the working directory does not matter. Throws if it
// cannot be read.
std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::string UserLocale() {
  const std::string_view fullName = g_get_language_names()[0];
  // "pt_BR.UTF-8" becomes "pt_BR". With neither mark find_first_of gives npos, and the whole name
  // stays.
  const std::string_view name = fullName.substr(0, fullName.find_first_of(".@"));
  return name == "C" || name == "POSIX" ? "en_US" : std::string(name);
}

std::string SystemVersion() {
  const utsname names = SystemNames();
  return fmt::format("{} {}", names.sysname, names.release);
}

std::string MachineModel() { return fmt::format("Desktop {}", SystemNames().machine); }

void OpenAddress(const std::string& address) {
  // The address must start with a scheme exactly as listed, in lower case.
  if (std::ranges::none_of(kOpenableSchemes, [&](std::string_view scheme) { return address.starts_with(scheme); })) {
    engine::Log::Report("Not opening {}: it is no web or mail address", address);
  } else if (SDL_OpenURL(address.c_str()) != 0) {
    engine::Log::Report("Cannot open {}: {}", address, SDL_GetError());
  }
}

}  // namespace host
