/*
 * Ties the window manager to the scene: it finds or builds the root object of the interface, the
 * canvas and camera under it, and a parent object for each layer of windows. OnInit has to run
 * first, because it fills the layer table and the references that the other methods read. Layer
 * parents are then made on demand under the root canvas. Calls that name a window by pointer are
 * turned into calls by class, and points are carried from the game's camera to the interface's
 * camera by way of screen space.
 */
#include "framework/ui/ui_manager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/device/device.h"
#include "framework/ui/ui_tools.h"

using namespace engine;

namespace Game::UI {
namespace {

constexpr char kRootName[] = "UI Root";
constexpr char kCameraName[] = "UICamera";
constexpr int kDepthOfUnknownLayer = 1;

const std::map<UIWindowType, std::string> kLayerNames = {
    {UIWindowType::Bottom, "Bottom"},   {UIWindowType::Fixed, "Fixed"}, {UIWindowType::Normal, "Normal"},
    {UIWindowType::Normal2, "Normal2"}, {UIWindowType::Popup, "Popup"}, {UIWindowType::Popup2, "Popup2"},
    {UIWindowType::Top, "Top"},         {UIWindowType::Top2, "Top2"},
};

template <class T>
T* FirstOnChildren(const SceneObject& parent) {
  for (const SceneObject& child : parent.Children()) {
    if (T* component = child.Get<T>()) return component;
  }
  return nullptr;
}

SceneObject* ParentOfFirstRootCanvas() {
  for (Canvas* canvas : Scene::FindComponents<Canvas>()) {
    const SceneObject& object = canvas->Object();
    const bool isExcluded = std::ranges::count(UIResourceDefine::excludeTagsForUIRoot, object.Tag()) != 0;
    // A canvas without a parent is passed over, since the parent is what serves as the root.
    if (canvas->IsRoot() && !isExcluded && object.Parent()) return object.Parent();
  }
  return nullptr;
}

Camera* FindInterfaceCamera(const SceneObject& root) {
  const SceneObject* named = root.Find(kCameraName);
  // An object with the right name but no Camera on it falls back to the first child that has one.
  Camera* camera = named ? named->Get<Camera>() : nullptr;
  return camera ? camera : FirstOnChildren<Camera>(root);
}

}  // namespace

void UIManager::OnCreate() {
  BaseUIManager::OnCreate();
  Object().KeepAcrossScenes();
}

void UIManager::OnInit() {
  uiRootTrans = FindOrCreateRoot();
  if (!uiRootTrans) throw std::logic_error("UIManager : Can not find UIRoot!");
  m_uiRootCanvas = FirstOnChildren<Canvas>(*uiRootTrans);
  if (!m_uiRootCanvas) throw std::logic_error("UIManager : Can not find Canvas Root!");
  m_uiCamera = FindInterfaceCamera(*uiRootTrans);
  // The numeric value of the enum is itself the base depth, so renumbering UIWindowType changes
  // the depths of the layers.
  for (const auto& [layer, name] : kLayerNames) m_WindowRootDic[layer].startDepth = static_cast<int>(layer);
  // Windows already placed in the scene are taken over, inactive ones included.
  for (BaseWindow* window : uiRootTrans->GetAllBelow<BaseWindow>(Include::Inactive)) AdoptWindow(*window);
  uiRootTrans->KeepAcrossScenes();
}

SceneObject* UIManager::FindOrCreateRoot() {
  // The order matters: a root with the expected name wins over a guess from the canvases, and the
  // template is used only when both fail.
  if (SceneObject* named = Scene::Find(kRootName)) return named;
  if (SceneObject* parent = ParentOfFirstRootCanvas()) return parent;
  const auto rootTemplate = LoadTemplate(UIResourceDefine::uiRootTemplatePath);
  if (!rootTemplate) return nullptr;
  SceneObject& root = rootTemplate->Instantiate();
  // Renamed so that a later search by kRootName finds this instance.
  root.SetName(kRootName);
  return &root;
}

SceneObject* UIManager::GetTargetWindowRoot(UIWindowType windowType) {
  const auto layer = m_WindowRootDic.find(windowType);
  if (layer == m_WindowRootDic.end()) return nullptr;
  // A reference into the table, so that the object made below is remembered for the next call. Its
  // name is the layer's plus "Root", such as "PopupRoot".
  Ref<SceneObject>& root = layer->second.root;
  if (!root) {
    root = SceneObject::Create(kLayerNames.at(windowType) + "Root");
    Core::UITools::AddChildToTarget(&m_uiRootCanvas->Object(), root, true, true);
    Core::UITools::FillInCanvas(root);
  }
  return root;
}

int UIManager::GetTargetWindowBaseDepth(UIWindowType windowType) const {
  const auto layer = m_WindowRootDic.find(windowType);
  return layer != m_WindowRootDic.end() ? layer->second.startDepth : kDepthOfUnknownLayer;
}

void UIManager::HideWindow(BaseWindow* window, bool animate, const WindowContext& hideData) {
  // typeid of the dereferenced pointer gives the concrete class, the same key that HideWindow<T>
  // passes. The null check must come first, as typeid throws on a dereferenced null.
  if (window) Base_HideWindow(typeid(*window), animate, {}, hideData);
}

void UIManager::HideWindow(BaseWindow* window, Action onComplete, const WindowContext& hideData) {
  if (window) Base_HideWindow(typeid(*window), true, std::move(onComplete), hideData);
}

void UIManager::DestroyWindow(BaseWindow* window) {
  if (window) Base_DestroyWindow(typeid(*window));
}

Camera* UIManager::GameCamera() {
  // Once found, the camera is kept even if another becomes the main one; the search is repeated
  // only while none is held.
  if (!m_gameCamera) m_gameCamera = Camera::Main();
  return m_gameCamera;
}

bool UIManager::IsLeft(Vec3 worldP) {
  // On a screen 1920 wide, 959 is left and exactly 960 is not.
  return Ref(GameCamera())->WorldToScreen(worldP).x < static_cast<float>(Device::Screen().x) / 2;
}

Vec3 UIManager::TranslatePoint(Vec3 worldP) {
  const Vec3 point = m_uiCamera->ScreenToWorld(Ref(GameCamera())->WorldToScreen(worldP));
  // Only x and y come from the projection; z is the canvas's own, so that the point lies at its
  // depth.
  return {point.x, point.y, m_uiRootCanvas->Object().Position().z};
}

Vec3 UIManager::ConvertWorldPosToUIPos(Vec3 worldPos) {
  // Asks for the main camera on each call instead of using the one GameCamera keeps, and leaves z
  // as the conversion gives it.
  return Instance().m_uiCamera->ScreenToWorld(Ref(Camera::Main())->WorldToScreen(worldPos));
}

}  // namespace Game::UI
