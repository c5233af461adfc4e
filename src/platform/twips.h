#pragma once

namespace quelvarium {

// Window sizes and saved positions are kept in 1/1440 inch, 15 to a pixel.
inline constexpr int kTwipsPerPixel = 15;

// Rounded to the nearest pixel, as the window system places a window given in twips.
inline constexpr int pixelsFromTwips(int twips)
{
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}
inline constexpr int twipsFromPixels(int pixels)
{
    return pixels * kTwipsPerPixel;
}

} // namespace quelvarium
