#pragma once

namespace templates {

// Makes every template loadable under its resource path: the interface, the ads, the painting view and the scenes.
void RegisterTemplates();

}  // namespace templates
