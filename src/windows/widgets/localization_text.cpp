/*
 * Keeps a label in step with its key and the language. Setting the key or a language event writes
 * the text anew, but the event is heard only between OnEnable and OnDisable. Text() looks the key
 * up on each call.
 */
#include "windows/widgets/localization_text.h"

#include "data/language/localization_mgr.h"
#include "engine/core/text.h"

using namespace engine;

void LocalizationText::SetKeyString(std::string_view key) {
  m_KeyString = std::string(Trim(key));
  OnLocalLize();
}

void LocalizationText::OnLocalLize() { SetText(Text()); }

std::string LocalizationText::Text() const { return LocalizationMgr::GetString(m_KeyString).value_or(m_KeyString); }

void LocalizationText::OnEnable() { LocalizationMgr::OnLocalLize.Add(this, &LocalizationText::OnLocalLize); }

void LocalizationText::OnDisable() { LocalizationMgr::OnLocalLize.Remove(this, &LocalizationText::OnLocalLize); }
