#pragma once

namespace templates {

// Makes the interface's root, windows and list items loadable under their resource paths.
void RegisterTemplates();

}  // namespace templates
