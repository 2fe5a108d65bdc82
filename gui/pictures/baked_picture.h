#pragma once
// A picture decoded once, when the program is built, and kept as it will be
// shown: the window takes it without decoding at start-up.
//
// The form: "GNPB", then width, height (little-endian 32 bits each), a byte
// that is 1 for an indexed picture, the number of palette colours (16 bits)
// and the palette (R, G, B each), then the rows top to bottom without
// padding: one index per pixel, or R, G, B.

#include "gui/pictures/jpeg_picture.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

std::vector<std::uint8_t> BakePicture(const DecodedPicture& picture);

// Where the parts of a baked picture lie within its bytes; nothing when the
// bytes are not one.
struct BakedLayout {
    int Width = 0, Height = 0;
    bool Indexed = false;
    std::size_t PaletteOffset = 0, PaletteCount = 0;
    std::size_t PixelsOffset = 0;
};

std::optional<BakedLayout> ReadBakedLayout(const std::uint8_t* data, std::size_t size);
