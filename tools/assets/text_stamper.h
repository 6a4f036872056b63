// Draws Japanese text into a canvas with the IPA Gothic face: anti-aliased
// glyphs, optional outline and drop shadow, blended onto what is already there.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "tools/assets/canvas.h"

namespace assets {

struct TextStyle {
    int pixelSize = 16;
    Rgb fill{};
    Rgb outline{};
    float outlineWidth = 0;  // 0: no outline
    float embolden = 0;      // extra stroke weight in pixels, for headings
    bool shadow = false;     // a soft offset copy under the text
    Rgb shadowColour{};
};

enum class Align { kLeft, kCentre, kRight };

class TextStamper {
  public:
    // Finds the face through fontconfig; on failure `error` says why and the
    // stamper must not be used.
    explicit TextStamper(std::string& error);
    ~TextStamper();
    TextStamper(const TextStamper&) = delete;
    TextStamper& operator=(const TextStamper&) = delete;

    // Draws the text with its em box's top at `top`; `x` is its left edge,
    // centre or right edge as `align` says (in the canvas's origin, integer origins only).
    void Stamp(Canvas& canvas, std::u32string_view text, float x, float top, const TextStyle& style,
               Align align = Align::kLeft);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace assets
