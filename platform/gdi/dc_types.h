// The vocabulary the text and shape device contexts share: background modes.
#pragma once

namespace platform::gdi {

// Background modes: whether the gaps of text cells and hatches are filled
// with the background colour.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

}  // namespace platform::gdi
