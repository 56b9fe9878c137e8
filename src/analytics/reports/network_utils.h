#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tasks/task.h"

// The game's own web requests: the first-open report and the probe of the connection. Callbacks come on the main
// thread.
class NetworkUtils {
 public:
  // Alphabetical whatever the letter case, as the tracking service sorts keys when it checks a signature.
  struct KeyOrder {
    bool operator()(std::string_view a, std::string_view b) const;
  };
  using Query = std::map<std::string, std::string, KeyOrder>;
  using Callback = std::function<void(bool succeeded)>;

  NetworkUtils() = delete;

  // Reports under the advertising identifier. On a device that has none the callback never comes.
  static void ReportKRXTFirstOpen(const std::string& appId, Callback callback);
  // Reports under the given identifier.
  static void ReportKRXTFirstOpenATT(const std::string& appId, const std::string& deviceId, Callback callback);
  static void reportKRXTFirstOpenWithParams(const std::string& appId, const std::string& deviceId, bool appleATT,
                                            Callback callback);
  // Succeeds only on a reply whose "status" is the integer 0.
  static engine::Task doTheFirstOpenLogRequest(std::string url, Callback callback);

  // The query to send, percent-encoded and with "sign" added. The signature covers the values as they are, and a pair
  // that is not sent: the start of the application id, with the value of "rd".
  static std::string buildSignedFirstOpenEventParam(Query query, std::string_view appId);
  // "key=value&key=value", with nothing escaped.
  static std::string buildParamStr(const Query& query);
  static std::string Md5Sum(std::string_view text);

  // The query of an absolute address, with its escapes left as they are. A repeated key's values are joined by commas.
  static Query ParseQueryParameters(std::string_view url);

  // Probes the connection, keeps the result and sends it as an event.
  static void ReportNetState();
  // The probe's result; until there is one, NetState. A failed probe on a reachable network is "neterror".
  static std::string GetNetstate() { return mState.value_or(NetState()); }
  // What the device says of its network: "wifi" or "notReachable".
  static std::string NetState();
  // With no page to probe, the device's word is taken.
  static engine::Task checkInternetConnection(Callback callback);

 private:
  static inline std::optional<std::string> mState;
};
