// Sprite catalogue and address loads.
#include "engine/assets/sprites.h"

#include "engine/assets/bundles.h"

namespace eng {

namespace {
// Reads a colour or size from the catalogue with the field codecs, reporting to the log.
class CatalogueContext : public FieldLoadContext {
 public:
  CatalogueContext(Engine& engine, std::string where) : engine_(engine), where_(std::move(where)) {}
  // Colours and sizes refer to no scene objects, so both resolve methods ignore the request and
  // never run the callback.
  void resolve_object(const std::string&, std::function<void(SceneObject*)>) override {}
  void resolve_component(const std::string&, const std::string&,
                         std::function<void(Component*)>) override {}
  void fail(const std::string& message) override {
    engine_.log().error("sprite catalogue: " + where_ + scope() + ": " + message);
  }
  Engine& engine() override { return engine_; }

 private:
  Engine& engine_;
  std::string where_;
};

std::string extension_of(const std::string& path) {
  size_t dot = path.rfind('.');
  return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}
}  // namespace

Sprites::Sprites(Engine& engine) : engine_(engine), later_(engine) {}

// Fills sprites_ and addresses_ on first use. Catalogue entries are read first and picture files
// are then added to the same local map, so a sprite with both keeps its colour and label beside
// its image. The sprites become shared and immutable only in the last loop.
void Sprites::read_bundle() {
  if (bundle_read_) return;
  // Set before the load, so a missing bundle or a broken catalogue is not tried again on every
  // request.
  bundle_read_ = true;
  Bundle* bundle = engine_.service<Bundles>().load_if_present(kBundle);
  if (!bundle) return;
  std::map<std::string, Sprite> read;
  if (const std::string* text = bundle->find(kCatalogue)) {
    try {
      nlohmann::json doc = nlohmann::json::parse(*text);
      // A missing section becomes an empty object and its loop does nothing.
      const nlohmann::json entries = doc.value("sprites", nlohmann::json::object());
      const nlohmann::json addresses = doc.value("addresses", nlohmann::json::object());
      for (auto& [name, entry] : entries.items()) {
        Sprite s;
        s.name = name;
        CatalogueContext ctx(engine_, name);
        if (entry.contains("color")) FieldCodec<Color>::load(s.color, entry["color"], ctx);
        if (entry.contains("label") && entry["label"].is_string()) {
          s.label = entry["label"].get<std::string>();
          s.has_label = true;
        }
        if (entry.contains("size")) {
          Vec2 size;
          FieldCodec<Vec2>::load(size, entry["size"], ctx);
          // The cast drops the fraction: a width of 64.9 becomes 64.
          s.width = static_cast<int>(size.x);
          s.height = static_cast<int>(size.y);
        }
        read[name] = std::move(s);
      }
      for (auto& [key, target] : addresses.items()) {
        // emplace leaves an address that add_address set earlier.
        if (target.is_string()) addresses_.emplace(key, target.get<std::string>());
      }
    } catch (const nlohmann::json::exception& e) {
      // Entries read before the exception stay in the local map, and the picture files below are
      // still added.
      engine_.log().error(std::string("sprite catalogue unreadable: ") + e.what());
    }
  }
  for (const std::string& path : bundle->asset_names()) {
    std::string type = extension_of(path);
    if (path == kCatalogue || type.empty() || type == "json") continue;
    // Removes the extension and its dot: "ui/st8_Blue.png" has 15 characters, and taking off 3 + 1
    // leaves "ui/st8_Blue". The folder stays part of the name.
    std::string name = path.substr(0, path.size() - type.size() - 1);
    Sprite& s = read[name];
    s.name = name;
    // The path came from asset_names, so find matches it exactly and cannot return null.
    s.image = *bundle->find(path);
    s.image_type = type;
  }
  for (auto& [name, s] : read) {
    // A sprite added through add_sprite before the first read wins over the bundle's.
    if (!sprites_.count(name)) sprites_[name] = std::make_shared<const Sprite>(std::move(s));
  }
}

// The bundle is read before the lookup, so a placeholder is made only for a name it does not
// supply. The placeholder is stored, which gives later calls the same instance. A later add_sprite
// replaces the map entry, while holders of the old pointer keep the old sprite.
SpritePtr Sprites::sprite(const std::string& name) {
  read_bundle();
  auto it = sprites_.find(name);
  if (it != sprites_.end()) return it->second;
  Sprite placeholder;
  placeholder.name = name;
  auto made = std::make_shared<const Sprite>(std::move(placeholder));
  sprites_[name] = made;
  return made;
}

bool Sprites::has_address(const std::string& key) {
  read_bundle();
  return addresses_.count(key) > 0;
}

void Sprites::load_async(const std::string& key, std::function<void(SpritePtr)> done) {
  later_.post([this, key, done = std::move(done)] {
    SpritePtr found;
    // The key is looked up when the work runs, so an address added after the request is still
    // found. This check also reads the bundle before addresses_ is used below.
    if (has_address(key)) {
      found = sprite(addresses_[key]);
    } else {
      engine_.log().warning("sprite address \"" + key + "\" not found");
    }
    if (done) done(found);
  });
}

void Sprites::add_sprite(Sprite sprite) {
  std::string name = sprite.name;
  sprites_[name] = std::make_shared<const Sprite>(std::move(sprite));
}

void Sprites::add_address(std::string key, std::string sprite_name) {
  addresses_[std::move(key)] = std::move(sprite_name);
}

void FieldCodec<SpritePtr>::load(SpritePtr& out, const nlohmann::json& j, FieldLoadContext& ctx) {
  // Cleared first, so both null and a value of the wrong type leave no sprite.
  out = nullptr;
  if (j.is_null()) return;
  if (!j.is_string()) return ctx.fail("expected a sprite name or null");
  out = ctx.engine().service<Sprites>().sprite(j.get<std::string>());
}

}  // namespace eng
