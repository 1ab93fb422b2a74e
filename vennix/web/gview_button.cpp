// A recommendation tile: picture download, sizing and taps.
#include "vennix/web/gview_button.h"

#include <array>
#include <cctype>

#include "engine/ui/rect_math.h"
#include "vennix/web/seltro_ad_adc.h"
#include "vennix/web/simple_webview.h"

namespace vennix {

// Shows a downloaded picture as a tile and opens its link on a tap. HttpFetch starts the download;
// the reply activates the tile and passes picture and link to SetWebData, which stores the pUrl
// that OnPointerClick reads later. Until IsClickable is set from outside, a tap opens nothing.
void GViewButton::describe(eng::ClassBuilder<GViewButton>& c) {
  c.field("webTexture", &GViewButton::webTexture)
      .field("pUrl", &GViewButton::pUrl)
      .field("textureUrl", &GViewButton::textureUrl)
      .field("IsClickable", &GViewButton::IsClickable);
}

void GViewButton::SetWebData(eng::SpritePtr texture, const std::string& link) {
  if (webTexture && texture && texture->width > 0) {
    webTexture->sprite = texture;
    // Multiplying before the integer division keeps the proportion: a 400 by 300 picture gives 300
    // * 800 / 400 = 600, while 300 / 400 first would give 0.
    int height = texture->height * BaseWidth / texture->width;
    eng::set_rect_size(webTexture->object(),
                       {static_cast<float>(BaseWidth), static_cast<float>(height)});
  }
  pUrl = link;
}

void GViewButton::HttpFetch(const AdItem& item) {
  textureUrl = item.Image;
  eng::Ref<GViewButton> self = eng::Ref<GViewButton>(this);
  // The caller's item may be gone when the reply arrives, so the callback keeps its own copy of
  // the link.
  std::string link = item.Link;
  SeltroAdAdc::HTTPFetchTexture(
      engine(), object_ref(), item.Image,
      [self, link](eng::Ref<eng::SceneObject> parent, eng::SpritePtr picture) {
        if (!parent || !self) return;
        try {
          parent->set_active(true);
          self->SetWebData(std::move(picture), link);
        } catch (const std::exception&) {
          // A tile that cannot take its picture simply stays as it is.
        }
      },
      [](const std::string&) {});
}

bool GViewButton::IsOpenableLink(const std::string& link) {
  static constexpr std::array<const char*, 6> kSchemes = {"http://",      "https://", "market://",
                                                          "itms-apps://", "itms://",  "weixin://"};
  std::string lower = link;
  // The cast matters because std::tolower is undefined for negative char values.
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  for (const char* scheme : kSchemes) {
    if (lower.starts_with(scheme)) return true;
  }
  return false;
}

bool GViewButton::handles_pointer(eng::PointerEventKind kind) const {
  return kind == eng::PointerEventKind::kPointerClick;
}

void GViewButton::on_pointer_event(eng::PointerEventKind kind, eng::PointerEventData&) {
  if (kind == eng::PointerEventKind::kPointerClick) OnPointerClick();
}

void GViewButton::OnPointerClick() {
  double now = engine().time().time();
  // After a tap at 10.0, one at 10.3 is ignored and one at 10.5 accepted, since an ignored tap
  // does not move lastTime. An accepted tap does, even if it opens nothing.
  if (now - lastTime < invertTime) return;
  lastTime = now;
  if (!pUrl.empty() && IsClickable) {
    if (IsOpenableLink(pUrl)) SimpleWebview::openHPLink(engine(), pUrl);
    return;
  }
  log().debug(std::string("Open http Url OnPointerClick, args:pUrl->") + pUrl + ", IsClickable->" +
              (IsClickable ? "True" : "False"));
}

}  // namespace vennix
