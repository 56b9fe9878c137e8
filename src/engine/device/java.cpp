/*
 * Looks up Java classes, methods and fields by name in maps filled at run time, and throws
 * JavaError when a name is unknown. Calls made through JavaObject::Call pass through Invoke, which
 * logs them if asked and runs the stored body.
 */
#include "engine/device/java.h"

#include <atomic>

#include "engine/core/log.h"

namespace engine {
namespace {

std::map<std::string, JavaRef, std::less<>> classes;
JavaRef currentActivity;
std::atomic<bool> logsCalls = false;

}  // namespace

JavaValue JavaObject::Invoke(std::string_view method, const Values& arguments) const {
  if (logsCalls) Log::Info("Java call {}.{}", className_, method);
  // The argument count is part of the key, so a call with the wrong number of arguments fails
  // here, before the body reads its values.
  const auto entry = methods_.find({std::string(method), arguments.size()});
  if (entry == methods_.end()) {
    throw JavaError(fmt::format("{} has no method {} of {} parameters", className_, method, arguments.size()));
  }
  return entry->second(arguments);
}

const JavaValue& JavaObject::Field(std::string_view field) const {
  const auto entry = fields_.find(field);
  if (entry == fields_.end()) throw JavaError(fmt::format("{} has no field {}", className_, field));
  return entry->second;
}

JavaObject& Java::Register(std::string className) {
  JavaRef& entry = classes[className];
  // The map key already holds its own copy of the name, so the name can be moved. Holders of a
  // replaced class keep the old object.
  entry = JavaObject::Make(std::move(className));
  return *entry;
}

JavaRef Java::Class(std::string_view className) {
  const auto entry = classes.find(className);
  if (entry == classes.end()) throw JavaError(fmt::format("there is no Java class {}", className));
  return entry->second;
}

JavaRef Java::CurrentActivity() {
  if (!currentActivity) throw JavaError("there is no current activity");
  return currentActivity;
}

void Java::SetCurrentActivity(JavaRef activity) { currentActivity = std::move(activity); }

void Java::SetDebugOutput(bool enabled) { logsCalls = enabled; }

}  // namespace engine
