// Placeholder of an embedded web view: it keeps the address it is given and shows nothing.
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"

namespace game {

class MyWebview : public eng::Behaviour {
  ENGINE_CLASS(MyWebview, eng::Behaviour)

 public:
  MyWebview() = default;
  static void describe(eng::ClassBuilder<MyWebview>& c) {
    c.field("url", &MyWebview::url).op("setUrl", &MyWebview::setUrl);
  }

  std::string url;
  void setUrl(const std::string& text) { url = text; }
  void serRectTransform() {}
  void CreateWebview() {}
};

}  // namespace game
