// Small static helpers over scene objects, colours, texts, numbers and lists.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace game {

class MyExtention {
 public:
  static void SetActive(eng::SceneObject& object, bool active) { object.set_active(active); }
  // Sets the object's active state when there is an object.
  static void CheckActive(eng::SceneObject* object, bool active) {
    if (object) object->set_active(active);
  }

  // True when the text contains any one of the parts (the search stops at the first hit).
  static bool MultipleContains(std::string_view text, const std::vector<std::string>& parts);

  // "RRGGBB" in upper-case hexadecimal: each channel clamped to 0..1, times 255, rounded half to
  // even; alpha ignored.
  static std::string ToColorCode(const eng::Color& color);
  // The substring from index n of length (text length - 1). Throws std::out_of_range when that
  // runs past the text.
  static std::string Slice(std::string_view text, int n);
  // "#RRGGBB", each channel times 255 rounded down.
  static std::string ColorToUInt(const eng::Color& color);
  static eng::Color UIntToColor(uint32_t value);

  template <typename E>
  requires std::is_enum_v<E>
  static bool HasFlag(E value, E flag) {
    return (static_cast<int64_t>(value) & static_cast<int64_t>(flag)) != 0;
  }
  static bool HasFlag(int value, int flag) { return (value & flag) != 0; }

  static eng::Vec2 Vec2(const eng::Vec3& v) { return {v.x, v.y}; }
  // 90 for the up vector (0, 1), else 0.
  static float GetForwardDiffPoint(const eng::Vec2& forward);

  // "hh:mm:ss"; the seconds keep their fraction until the two-digit formatting rounds them.
  static std::string CountToTime(double seconds);
  // "mm:ss" with whole minutes and whole seconds.
  static std::string CountToMinutesTime(double seconds);
  // The text without line feeds, spaces, ideographic spaces and tabs.
  static std::string XMLReplace(std::string_view text);
  // True when a lies within criteria +/- range, both bounds clamped to 0..180.
  static bool RotationRange(float a, float criteria, float range);

  // Every T in the object and its descendants (inactive ones when asked), ordered by object name.
  template <typename T>
  static std::vector<T*> GetAllChildren(const eng::SceneObject& object, bool include_inactive) {
    std::vector<T*> found = object.get_components_in_children<T>(include_inactive);
    std::stable_sort(found.begin(), found.end(),
                     [](T* a, T* b) { return a->object().name() < b->object().name(); });
    return found;
  }
  // For each direct child in order, its T (null where it has none).
  template <typename T>
  static std::vector<T*> GetChildrenWithoutGrandchildren(const eng::SceneObject& object) {
    std::vector<T*> out;
    for (auto& child : object.children()) out.push_back(child->get_component<T>());
    return out;
  }

  // False when the counts differ or both lists are empty; otherwise whether every pair of
  // elements has the same text form.
  template <typename T>
  static bool ListEqual(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size() || a.empty()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      if (text_form(a[i]) != text_form(b[i])) return false;
    }
    return true;
  }
  // `count` swaps of two indexes drawn from 0 to size - 2, so the last element never moves.
  template <typename T>
  static void RandomSort(std::vector<T>& list, int count, std::mt19937& random) {
    if (list.size() < 2) return;
    std::uniform_int_distribution<size_t> pick(0, list.size() - 2);
    for (int i = 0; i < count; ++i) std::swap(list[pick(random)], list[pick(random)]);
  }
  static std::string Join(const std::vector<int>& items);
  static std::string Join(const std::vector<std::string>& items);

 private:
  template <typename T>
  static std::string text_form(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
  }
};

}  // namespace game
