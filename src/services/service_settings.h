#pragma once

#include <filesystem>
#include <string>

namespace services {

// What the ad networks do: serve ads, have none, or serve ads that fail when shown.
enum class AdFill { On, Off, Fail };

// How the outside services are set up. With no address set, none of them opens a connection.
struct ServiceSettings {
  std::filesystem::path dataFolder;  // Holds the journal of events and the advertising identifier.

  std::string remoteConfigUrl;  // Answers a JSON object of text values.
  std::string trackerUrl;       // The base address of the first-open report.
  std::string probeUrl;         // Any page that answers quickly.

  AdFill adFill = AdFill::On;
  std::string adAppKey = "00000000";  // The game's key at the mediation service of the Java side.

  bool adTracking = true;        // Whether the player lets the advertising identifier be used.
  std::string appLink;           // The link that opened the game,
  std::string deferredAppLink;   // and the one that led to its installation.
  std::string attributionReply;  // What the attribution tracker answers.
};

// The application fills these in before the first scene starts.
ServiceSettings& Settings();

}  // namespace services
