/*
 * Turns the compiler's type names into readable ones.
 */
#include "engine/core/class_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string FullClassName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  // Falls back to the raw name if demangling fails.
  return name ? name.get() : type.name();
}

std::string ClassName(const std::type_info& type) {
  const std::string name = FullClassName(type);
  // Searching only up to the template arguments makes a::B<c::D> into B<c::D>.
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == name.npos ? name : name.substr(scope + 2);
}

}  // namespace engine
