// `UIMarker`: sits on a kit button and knows the button's label text.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"
#include "engine/ui/text.h"

namespace game {

class UIMarker : public eng::Behaviour {
  ENGINE_CLASS(UIMarker, eng::Behaviour)

 public:
  UIMarker() = default;
  static void describe(eng::ClassBuilder<UIMarker>& c) {
    c.field("m_Labeltext", &UIMarker::m_Labeltext).op("setText", &UIMarker::setText);
  }

  eng::Ref<eng::Text> m_Labeltext;

  // Sets the label when the marker has one.
  void setText(std::string text) {
    if (m_Labeltext) m_Labeltext->text = std::move(text);
  }
};

}  // namespace game
