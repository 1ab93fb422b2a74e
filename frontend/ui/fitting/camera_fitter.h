// Fits the camera's orthographic size to tall displays. Its display height and the two screen
// readings are shared by every fitter of the engine; the fit runs on the first frame and again
// whenever one of the readings changes. Nothing sets the display height, so by default it
// never changes the camera.
#pragma once

#include <functional>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/reflect/class_registry.h"

namespace game {

// A float whose subscribers hear its value once when they subscribe and again on every change.
class ObservableFloat {
 public:
  float value() const { return value_; }
  void set(float v);
  eng::Event<float>::Token subscribe(std::function<void(float)> handler);
  void unsubscribe(eng::Event<float>::Token token) { changed_.remove(token); }

 private:
  float value_ = 0;
  eng::Event<float> changed_;
};

class CameraFitter : public eng::Behaviour {
  ENGINE_CLASS(CameraFitter, eng::Behaviour)

 public:
  static constexpr float kTallDisplay = 1120.0f;

  // Shared by every fitter of one engine.
  struct Shared : eng::EngineService {
    explicit Shared(eng::Engine&) {}
    float displayHeight = 0;
    ObservableFloat r_screenHeight;
    ObservableFloat r_screenWidth;
  };
  static Shared& shared(eng::Engine& engine) { return engine.service<Shared>(); }

  CameraFitter() = default;
  static void describe(eng::ClassBuilder<CameraFitter>& c);

  // The camera's orthographic size.
  float orthographicSize = 5;

 protected:
  void start() override;
  void on_destroy() override;

 private:
  void fit();
  eng::Event<float>::Token height_token_ = 0, width_token_ = 0;
};

}  // namespace game
