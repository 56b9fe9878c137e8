/*
 * Ties resource paths to the functions that build their nodes, and hands both to the engine's
 * template registry. The fixed templates stand in a table, while the scenes register themselves,
 * as their number and names come from baked data. That data is read during registration, so assets
 * must be loadable by the time this runs.
 */
#include "templates/templates.h"

#include "engine/resources/template.h"
#include "services/house/house_ad.h"
#include "templates/ads/house_ads.h"
#include "templates/items/items.h"
#include "templates/painting/painting.h"
#include "templates/scenery/scenery.h"
#include "templates/windows/windows.h"

namespace templates {
namespace {

// `build` is a plain function pointer, so a builder that takes parameters does not fit, not even
// one whose parameters have defaults.
struct Entry {
  const char* path;
  engine::Node (*build)();
};

constexpr Entry kTemplates[] = {
    {"UIPrefabs/UI Root", InterfaceRoot},

    {"UIPrefabs/Common/Panel_CreateScenery", SceneryWindow},
    {"UIPrefabs/Common/Panel_Game", GameWindow},
    {"UIPrefabs/Common/Panel_GameFinish", FinishWindow},
    {"UIPrefabs/Common/Panel_Guide", GuideWindow},
    {"UIPrefabs/Common/Panel_Loading", LoadingWindow},
    {"UIPrefabs/Common/Panel_Menu", MenuWindow},
    {"UIPrefabs/Common/Panel_noad", NoVideoWindow},
    {"UIPrefabs/Common/Panel_Set", SettingsWindow},
    {"UIPrefabs/Common/Panel_Settlement", SettlementWindow},
    {"UIPrefabs/Common/Panel_Star", RatingWindow},
    {"UIPrefabs/Common/Panel_Time", BrushStepWindow},

    {"UIPrefabs/ColorBtton", PaletteButton},
    {"UIPrefabs/Item_Creat_Scenery_Game", SceneryItem},
    {"UIPrefabs/item_map", ModelCard},
    {"UIPrefabs/Item_Scenes", SceneCard},
    {"UIPrefabs/Item_Scenes_Coming", ComingSoonCard},
    {"UIPrefabs/Scroll View", GalleryPage},

    {services::kHousePlayerTemplate, HousePlayerScreen},
    {services::kHouseBannerTemplate, HouseBanner},

    {"box/Plane", Ground},
    {"box/Quad", CellQuad},
};

}  // namespace

void RegisterTemplates() {
  for (const Entry& entry : kTemplates) engine::Template::Register(entry.path, entry.build);
  // Without a readable scene list this adds no scenes, and the templates above stay registered.
  RegisterScenery();
}

}  // namespace templates
