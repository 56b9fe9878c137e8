/*
 * Writes app events to the journal during the call, while start-up and the two link queries answer
 * through AnswerLater.
 */
#include "services/analytics/app_events.h"

#include "services/answer_later.h"
#include "services/service_settings.h"

namespace services {

void AppEvents::Initialize(engine::Action onDone, std::function<void(bool)>) {
  AnswerLater([onDone = std::move(onDone)] {
    // Set before `onDone`, which may ask IsInitialized.
    isInitialized_ = !Settings().dataFolder.empty();
    onDone();
  });
}

void AppEvents::ActivateApp() { LogAppEvent("activate_app"); }

void AppEvents::LogAppEvent(std::string_view name, const std::vector<Parameter>& parameters) {
  AppendToJournal("app_events", name, parameters);
}

void AppEvents::GetAppLink(LinkHandler onAnswer) {
  // bind_front copies the link now, so a later change of the settings does not alter this answer.
  AnswerLater(std::bind_front(std::move(onAnswer), Settings().appLink));
}

void AppEvents::GetDeferredAppLink(LinkHandler onAnswer) {
  AnswerLater(std::bind_front(std::move(onAnswer), Settings().deferredAppLink));
}

}  // namespace services
