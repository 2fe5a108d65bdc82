/*
 * Packs a decoded picture into one flat byte block and later finds the parts of such a block
 * again. Writer and reader share a fixed header, followed by the palette, if there is one, and
 * then the pixels. The reader copies no pixels: it checks the header against the block's size and
 * returns offsets into it.
 */
#include "gui/pictures/baked_picture.h"

#include <cstring>

namespace {

constexpr char Magic[4] = {'G', 'N', 'P', 'B'};
constexpr std::size_t HeaderSize = 4 + 4 + 4 + 1 + 2;

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The top byte is widened first, since shifting a value of 128 or more by 24 would overflow int.
std::uint32_t Get32(const std::uint8_t* at)
{
    return at[0] | (at[1] << 8) | (at[2] << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

} // namespace

std::vector<std::uint8_t> BakePicture(const DecodedPicture& picture)
{
    std::vector<std::uint8_t> out(Magic, Magic + 4);
    Put32(out, static_cast<std::uint32_t>(picture.Width));
    Put32(out, static_cast<std::uint32_t>(picture.Height));
    out.push_back(picture.Indexed ? 1 : 0);
    const std::size_t colours = picture.Indexed ? picture.Palette.size() : 0;
    // Two bytes, low first, because a full palette of 256 colours is stored as 0, 1.
    out.push_back(static_cast<std::uint8_t>(colours));
    out.push_back(static_cast<std::uint8_t>(colours >> 8));
    for (std::size_t i = 0; i < colours; ++i)
        out.insert(out.end(), picture.Palette[i].begin(), picture.Palette[i].end());
    out.insert(out.end(), picture.Pixels.begin(), picture.Pixels.end());
    return out;
}

std::optional<BakedLayout> ReadBakedLayout(const std::uint8_t* data, std::size_t size)
{
    // The size test comes first, so the header reads below stay inside the block.
    if (size < HeaderSize || std::memcmp(data, Magic, 4) != 0)
        return std::nullopt;
    BakedLayout layout;
    const std::uint32_t width = Get32(data + 4), height = Get32(data + 8);
    if (width == 0 || height == 0 || width > 65535 || height > 65535)
        return std::nullopt;
    layout.Width = static_cast<int>(width);
    layout.Height = static_cast<int>(height);
    layout.Indexed = data[12] == 1;
    layout.PaletteCount = data[13] | (data[14] << 8);
    layout.PaletteOffset = HeaderSize;
    layout.PixelsOffset = HeaderSize + 3 * layout.PaletteCount;
    const std::size_t pixels = static_cast<std::size_t>(width) * height * (layout.Indexed ? 1 : 3);
    // The size must match exactly: 2 by 2 indexed pixels with 2 colours need 15 + 6 + 4 = 25
    // bytes.
    if ((layout.Indexed && (layout.PaletteCount == 0 || layout.PaletteCount > 256)) ||
        (!layout.Indexed && layout.PaletteCount != 0) || size != layout.PixelsOffset + pixels)
        return std::nullopt;
    return layout;
}
