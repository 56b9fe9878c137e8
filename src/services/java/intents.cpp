/*
 * Builds Android intents through the Java bridge and hands them to the current activity. Action
 * and extra names are read from the intent class's own constants, so they match whatever class is
 * registered there.
 */
#include "services/java/intents.h"

#include "engine/device/java.h"
#include "services/java/java_side.h"

namespace services {
namespace {

using namespace engine;

std::string IntentConstant(std::string_view name) { return Java::Class(kIntentClass)->Get<std::string>(name); }

// The constructor takes the action alone; the address is parsed to a Uri object first, since
// `setData` takes that and not text.
JavaRef NewIntent(std::string_view action, const std::string& address) {
  const JavaRef intent = Java::New(kIntentClass, IntentConstant(action));
  intent->Call("setData", Java::Class(kUriClass)->Call<JavaRef>("parse", address));
  return intent;
}

void Start(const JavaRef& intent) { Java::CurrentActivity()->Call("startActivity", intent); }

}  // namespace

void StartViewIntent(const std::string& address) { Start(NewIntent("ACTION_VIEW", address)); }

void StartSendToIntent(const std::string& recipient, const std::string& subject, const std::string& text) {
  const JavaRef intent = NewIntent("ACTION_SENDTO", recipient);
  // The extras must be in place before Start, as the activity reads them when it receives the
  // intent.
  intent->Call("putExtra", IntentConstant("EXTRA_SUBJECT"), subject);
  intent->Call("putExtra", IntentConstant("EXTRA_TEXT"), text);
  Start(intent);
}

}  // namespace services
