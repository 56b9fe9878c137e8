/*
 * Keeps one ShowAdContent for each placement id and translates the events of its house ad.
 * Placements creates the content when it is first asked for, and IsReady starts a load once
 * Initialize has been called. Hear announces how the load went through stateChanged, while the
 * result of a show goes to the function given to Show.
 */
#include "services/networks/vendra_ads.h"

#include <map>
#include <utility>

namespace services::vendra {
namespace {

// This network does not say what format a placement is for: its id does.
HouseFormat FormatOf(const std::string& placementId) {
  // The match is case-sensitive: "rewardedVideo" gives Rewarded, "video" gives Interstitial.
  return placementId.find("reward") == std::string::npos ? HouseFormat::Interstitial : HouseFormat::Rewarded;
}

void Announce(const std::string& placementId, PlacementState state) {
  Placements::stateChanged(placementId, state, Placements::GetContent(placementId));
}

}  // namespace

ShowAdContent::ShowAdContent(const std::string& placementId)
    : placementId_(placementId), ad_(FormatOf(placementId), placementId, std::bind_front(&ShowAdContent::Hear, this)) {}

void ShowAdContent::Show(std::function<void(ShowResult)> onFinish) {
  onFinish_ = std::move(onFinish);
  // The content is reused, so without this a skipped second show would count as finished after a
  // completed first one.
  isCompleted_ = false;
  ad_.Show();
}

void ShowAdContent::Hear(HouseEvent event) {
  using enum HouseEvent;
  if (event == Loaded) Announce(placementId_, PlacementState::Ready);
  if (event == NoFill) Announce(placementId_, PlacementState::NoFill);
  if (event == Completed) isCompleted_ = true;
  if (event == ShowFailed) onFinish_(ShowResult::Failed);
  if (event == Closed) onFinish_(isCompleted_ ? ShowResult::Finished : ShowResult::Skipped);
}

void Placements::Initialize(const std::string&, bool) { isInitialized_ = true; }

bool Placements::IsReady(const std::string& placementId) {
  const Content content = GetContent(placementId);
  if (isInitialized_ && !content->IsReady()) content->ad_.Load();
  return content->IsReady();
}

Placements::Content Placements::GetContent(const std::string& placementId) {
  static std::map<std::string, Content> contents;
  // A new id gets a null pointer here, and the reference lets the next line fill that same entry.
  Content& content = contents[placementId];
  if (!content) content = std::make_shared<ShowAdContent>(placementId);
  return content;
}

}  // namespace services::vendra
