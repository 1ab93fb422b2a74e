// The size a picture announces in its header, read before anything is decoded, so a picture
// too large to hold can be refused while it is still a few bytes.
#pragma once

#include <optional>
#include <string_view>

namespace eng {

struct PictureSize {
  long long width = 0;
  long long height = 0;
};

// The announced size of a PNG, JPEG, GIF (its largest frame included), BMP or WebP picture;
// nullopt for another type or a header cut short or damaged.
std::optional<PictureSize> picture_size_from_header(std::string_view bytes);

}  // namespace eng
