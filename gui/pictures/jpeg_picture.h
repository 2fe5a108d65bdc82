#pragma once
// Decoding of the JPEG pictures the program carries, straight through libjpeg.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

struct DecodedPicture
{
    int Width = 0;
    int Height = 0;
    bool Indexed = false;
    // Rows top to bottom without padding: three bytes (R, G, B) per pixel,
    // or, when Indexed, one index into Palette per pixel.
    std::vector<std::uint8_t> Pixels;
    std::vector<std::array<std::uint8_t, 3>> Palette;
};

// Decodes a baseline JPEG held in memory. eightBitColour quantises to at most
// 256 colours (a colour palette, not grey-scale). Returns false, leaving `out`
// unchanged, for anything libjpeg reports: errors and also warnings such as
// truncated or corrupt data, so a damaged picture is never shown half-decoded.
bool DecodeJpeg(const std::uint8_t* data, std::size_t size, bool eightBitColour, DecodedPicture& out);
