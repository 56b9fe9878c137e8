#pragma once

#include "engine/scene/component.h"

namespace Game::UI {

// The base of a part of a window that has code of its own. Its window calls Init.
class BaseView : public engine::Component {
 public:
  void Init() { OnInit(); }

 protected:
  BaseView() = default;

  virtual void OnInit() {}
};

}  // namespace Game::UI
