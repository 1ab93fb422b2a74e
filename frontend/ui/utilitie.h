// The persistent utility behaviour: store, messenger, social and privacy links, the contact
// mail, sharing the game with its icon, image fades and the (empty) analytics hook.
#pragma once

#include <string>

#include "engine/reflect/class_registry.h"
#include "runtime/util/singleton.h"

namespace game {

class Utilitie : public Singleton<Utilitie> {
  ENGINE_CLASS(Utilitie, Singleton<Utilitie>)

 public:
  static constexpr const char* kIconFile = "icon.png";
  static constexpr const char* kPrivacyPath = "/PrivacyPolicy.html";

  Utilitie() = default;
  static void describe(eng::ClassBuilder<Utilitie>& c);

  // "line" opens the messenger page, "twitter" the social page; any other name the empty address.
  static void sns_open(eng::Engine& engine, const std::string& name);
  // Shares the game with its icon, copied from the packaged files to the data folder first.
  void Android_sns_Send();
  void iOS_sns_Send();
  static void store_open(eng::Engine& engine);
  static void privacy_open(eng::Engine& engine);
  // The age-rating notice of the Android layer.
  void OnClickCadpa();
  static void OpenMailer(eng::Engine& engine);
  // The analytics hook: records nothing.
  static void FireLog(eng::Engine& engine, const std::string& text);
  // Adds a fading-in image fader (speed 0.01) to an object with an image.
  static void FadeIn(eng::SceneObject& target);
  // Adds a fading-out one, destroying the object at the end when asked.
  static void FadeOut(eng::SceneObject& target, bool destroy);
  static bool IsIPad(eng::Engine& engine);

  // The contact mail's address with its subject and body.
  static std::string MailAddress(eng::Engine& engine);
  // The engine's name of the system language ("Japanese", "English" ...).
  static std::string SystemLanguageName(eng::Engine& engine);

 private:
  eng::Routine android_send();
  static void share(eng::Engine& engine, const std::string& text, const std::string& image_path);
};

}  // namespace game
