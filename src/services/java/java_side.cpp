/*
 * Imitates the few Java classes the game calls, as objects whose methods are C++ lambdas. A new
 * intent stores its action, address and extras; the activity's `startActivity` reads them back
 * through the same bridge and turns them into one address for the device to open. RegisterJavaSide
 * sets all this up, so it must run before the game makes its first Java call.
 */
#include "services/java/java_side.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/device/java.h"
#include "services/java/mediation_class.h"
#include "services/networks/tt_ads.h"

namespace services {
namespace {

using namespace engine;

// These texts never reach a real Android system. They need only differ from one another, since
// StartActivity and MailAddress compare and look up the same constants that RegisterIntent
// publishes.
constexpr char kViewAction[] = "view";
constexpr char kSendToAction[] = "send to";
constexpr char kSubjectExtra[] = "subject";
constexpr char kTextExtra[] = "text";
constexpr std::string_view kMailScheme = "mailto:";

JavaRef DefaultLocale() {
  std::vector<std::string> parts = Split(Device::Profile().locale, '_');
  // Makes sure that both parts exist: "pt_BR" gives "pt" and "BR", while "en" gives "en" and an
  // empty country.
  parts.resize(2);
  const JavaRef locale = JavaObject::Make(kLocaleClass);
  locale->Define("getLanguage", [language = parts[0]] { return language; });
  locale->Define("getCountry", [country = parts[1]] { return country; });
  return locale;
}

JavaRef ParseUri(std::string text) {
  const JavaRef uri = JavaObject::Make(kUriClass);
  uri->Define("toString", [text] { return text; });
  return uri;
}

JavaRef NewIntent(std::string action) {
  struct Contents {
    std::string address;
    std::map<std::string, std::string> extras;
  };
  // Shared by the lambdas below, so what `setData` and `putExtra` store is what the getters
  // return. It lives as long as one of them does.
  const auto contents = std::make_shared<Contents>();
  const JavaRef intent = JavaObject::Make(kIntentClass);
  intent->Define("getAction", [action] { return action; });
  intent->Define("setData", [contents](JavaRef uri) {
    // A null Uri clears the address.
    contents->address = uri ? uri->Call<std::string>("toString") : std::string();
  });
  intent->Define("getDataString", [contents] { return contents->address; });
  intent->Define("putExtra", [contents](std::string name, std::string value) { contents->extras[name] = value; });
  // An extra that was never put reads as an empty text.
  intent->Define("getStringExtra", [contents](std::string name) { return contents->extras[name]; });
  return intent;
}

void RegisterIntent() {
  JavaObject& intent = Java::Register(kIntentClass);
  intent.Set("ACTION_VIEW", kViewAction);
  intent.Set("ACTION_SENDTO", kSendToAction);
  intent.Set("EXTRA_SUBJECT", kSubjectExtra);
  intent.Set("EXTRA_TEXT", kTextExtra);
  intent.Define(Java::kConstructor, NewIntent);
}

// Recipient "help", subject "Hi you" and text "A&B" become "mailto:help?subject=...&body=...",
// with both texts escaped so that their spaces and "&" cannot break up the address. The scheme is
// added only if the recipient lacks it, and the recipient itself is not escaped.
std::string MailAddress(const JavaObject& intent) {
  const auto extra = [&](const char* name) { return EscapeUrl(intent.Call<std::string>("getStringExtra", name)); };
  const auto recipient = intent.Call<std::string>("getDataString");
  return fmt::format("{}{}?subject={}&body={}", recipient.starts_with(kMailScheme) ? "" : kMailScheme, recipient,
                     extra(kSubjectExtra), extra(kTextExtra));
}

void StartActivity(JavaRef intent) {
  // A null intent gets an empty action and so ends in the JavaError below, like an unknown one.
  const std::string action = intent ? intent->Call<std::string>("getAction") : std::string();
  if (action == kViewAction) {
    Device::OpenAddress(intent->Call<std::string>("getDataString"));
  } else if (action == kSendToAction) {
    Device::OpenAddress(MailAddress(*intent));
  } else {
    throw JavaError(fmt::format("no activity takes the intent \"{}\"", action));
  }
}

JavaRef NewActivity() {
  const JavaRef activity = JavaObject::Make("Activity");
  activity->Define("startActivity", StartActivity);
  return activity;
}

// The desktop's picture folder needs no scan, so all that is left is to tell the player where the picture went.
JavaRef NewGallery() {
  const JavaRef gallery = JavaObject::Make(kGalleryClass);
  // Takes the message to match the Java signature, but does not use it.
  gallery->Define("scanFile", [](std::string path, std::string /*message*/) {
    Log::Report("Saved the picture {}", Device::HostPath(path).string());
  });
  return gallery;
}

}  // namespace

void RegisterJavaSide() {
  Java::Register(kLocaleClass).Define("getDefault", DefaultLocale);
  Java::Register(kUriClass).Define("parse", ParseUri);
  Java::Register(kGalleryClass).Define(Java::kConstructor, NewGallery);
  RegisterIntent();
  RegisterMediationClass();
  tt::RegisterManagerClass();
  // StartActivity relies on the intents' own getters, so it works with intents made by the class
  // registered above.
  Java::SetCurrentActivity(NewActivity());
}

}  // namespace services
