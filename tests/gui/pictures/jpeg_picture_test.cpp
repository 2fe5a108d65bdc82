/*
 * Checks the JPEG decoder in both of its output forms, 24-bit colour and 8-bit with a palette, on
 * picture files and on small images encoded here with libjpeg. Each decoding fills a
 * DecodedPicture, and ColourAt reads a pixel from either form, so the same expectations serve
 * both. For the failure tests a good file is cut or altered, partly by walking its marker
 * segments, and decoding must then report failure and leave the caller's picture untouched. JPEG
 * loses detail, so colours are compared within a tolerance while sizes must be exact.
 */
#include "gui/pictures/jpeg_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The folder comes from the build as a string macro. A file that cannot be opened gives an empty
// result rather than an error, so tests that alter the bytes check for that first.
Bytes ReadFile(const std::string& name)
{
    std::ifstream in(std::string(GNOLVANE_PICTURE_DIR) + "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Encodes packed pixels (components 3 = RGB, 1 = grey) as a baseline JPEG.
Bytes Encode(int width, int height, int components, const Bytes& pixels, int quality = 95)
{
    // libjpeg fixes the order of the calls: error handler before create, size and colour space
    // before the defaults, and the quality after them, since the defaults would overwrite it.
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = components;
    cinfo.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // The library advances next_scanline itself with each row written. `pixels` must hold
        // width * height * components bytes without row padding; the cast is needed only because
        // libjpeg's row type is not const.
        JSAMPROW row = const_cast<JSAMPROW>(pixels.data()) + cinfo.next_scanline * width * components;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // The library allocates the buffer and settles its address and size only when compression is
    // finished. It belongs to the caller, so it is copied and then freed.
    Bytes result(buffer, buffer + size);
    std::free(buffer);
    return result;
}

bool Decode(const Bytes& data, bool eightBit, DecodedPicture& out)
{
    return DecodeJpeg(data.data(), data.size(), eightBit, out);
}

// Colour of pixel (x, y), whichever the decoding.
std::array<int, 3> ColourAt(const DecodedPicture& picture, int x, int y)
{
    // Rows follow each other without padding, so pixel (2, 1) of a picture 10 wide is number 12:
    // one palette index at 12, or three colour bytes from 36 on. The at() calls throw if a
    // decoding is too short.
    const std::size_t i = static_cast<std::size_t>(y) * picture.Width + x;
    if (picture.Indexed) {
        const auto& c = picture.Palette.at(picture.Pixels.at(i));
        return {c[0], c[1], c[2]};
    }
    return {picture.Pixels.at(3 * i), picture.Pixels.at(3 * i + 1), picture.Pixels.at(3 * i + 2)};
}

void ExpectNear(const std::array<int, 3>& actual, const std::array<int, 3>& expected, int tolerance)
{
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(actual[c], expected[c], tolerance) << "channel " << c;
}

// Offset of the first marker segment `marker` (e.g. 0xDA for SOS), walking
// the header segment by segment; fails the test if there is none.
std::size_t SegmentStart(const Bytes& data, std::uint8_t marker)
{
    // Starts behind the two-byte start marker. Each segment is FF, the marker and a big-endian
    // length that counts itself but not the marker: length bytes 00 10 mean 16, so the next
    // segment begins 18 bytes on. The walk cannot go past the scan header, because compressed data
    // follows it.
    std::size_t i = 2;
    while (i + 3 < data.size() && data[i] == 0xFF) {
        if (data[i + 1] == marker)
            return i;
        i += 2 + (static_cast<std::size_t>(data[i + 2]) << 8 | data[i + 3]);
    }
    ADD_FAILURE() << "no segment " << std::hex << int(marker);
    return 0;
}

std::size_t SegmentEnd(const Bytes& data, std::uint8_t marker)
{
    const std::size_t i = SegmentStart(data, marker);
    // The first byte after the segment. For the scan header 0xDA that is where the compressed
    // picture data begins.
    return i + 2 + (static_cast<std::size_t>(data.at(i + 2)) << 8 | data.at(i + 3));
}

struct PictureFile
{
    const char* Name;
    int Width;
    int Height;
};

const PictureFile Pictures[] = {
    {"dial_two_lines.jpg", 445, 352},
    {"hour_line_fan.jpg", 450, 280},
    {"equinox_construction.jpg", 390, 291},
};

// GoogleTest finds this by the argument's type and prints the name where it would otherwise dump
// the struct's bytes.
void PrintTo(const PictureFile& p, std::ostream* os) { *os << p.Name; }

class PictureFileTest : public ::testing::TestWithParam<PictureFile>
{
};

TEST_P(PictureFileTest, DecodesTo24BitColourAtItsSize)
{
    const Bytes data = ReadFile(GetParam().Name);
    ASSERT_FALSE(data.empty());
    DecodedPicture picture;
    ASSERT_TRUE(Decode(data, false, picture));
    EXPECT_EQ(picture.Width, GetParam().Width);
    EXPECT_EQ(picture.Height, GetParam().Height);
    EXPECT_FALSE(picture.Indexed);
    EXPECT_TRUE(picture.Palette.empty());
    // Exactly three bytes per pixel: 445 x 352 gives 469920. Rows padded to a multiple of four
    // would take 1336 bytes instead of 1335 and fail here.
    ASSERT_EQ(picture.Pixels.size(), static_cast<std::size_t>(GetParam().Width) * GetParam().Height * 3);
}

TEST_P(PictureFileTest, DecodesToAColourPaletteOfAtMost256)
{
    const Bytes data = ReadFile(GetParam().Name);
    DecodedPicture picture;
    ASSERT_TRUE(Decode(data, true, picture));
    EXPECT_EQ(picture.Width, GetParam().Width);
    EXPECT_EQ(picture.Height, GetParam().Height);
    EXPECT_TRUE(picture.Indexed);
    ASSERT_EQ(picture.Pixels.size(), static_cast<std::size_t>(GetParam().Width) * GetParam().Height);
    ASSERT_GE(picture.Palette.size(), 2u);
    ASSERT_LE(picture.Palette.size(), 256u);
    // Every pixel must point into the palette, so the largest index decides. The size check above
    // makes sure there is a largest one.
    const std::uint8_t highest = *std::max_element(picture.Pixels.begin(), picture.Pixels.end());
    EXPECT_LT(highest, picture.Palette.size());
    // One entry whose neighbouring channels differ by more than 24 is enough; a picture reduced to
    // greys has none.
    const bool coloured = std::any_of(picture.Palette.begin(), picture.Palette.end(), [](const auto& c) {
        return std::abs(c[0] - c[1]) > 24 || std::abs(c[1] - c[2]) > 24;
    });
    EXPECT_TRUE(coloured) << "palette is grey-scale";
}

// The palette image must show the same picture as the full-colour one: only
// dithering noise apart, on average.
TEST_P(PictureFileTest, PaletteImageMatchesFullColourImage)
{
    const Bytes data = ReadFile(GetParam().Name);
    DecodedPicture full;
    DecodedPicture indexed;
    ASSERT_TRUE(Decode(data, false, full));
    ASSERT_TRUE(Decode(data, true, indexed));
    // Sums the differences for each channel over the whole picture. A single dithered pixel may be
    // far off, so only the mean is limited, to 10 of 255 steps.
    std::array<double, 3> error{};
    for (int y = 0; y < full.Height; ++y) {
        for (int x = 0; x < full.Width; ++x) {
            const auto a = ColourAt(full, x, y);
            const auto b = ColourAt(indexed, x, y);
            for (int c = 0; c < 3; ++c)
                error[c] += std::abs(a[c] - b[c]);
        }
    }
    for (int c = 0; c < 3; ++c)
        EXPECT_LT(error[c] / (full.Width * full.Height), 10.0) << "channel " << c;
}

INSTANTIATE_TEST_SUITE_P(CommittedPictures, PictureFileTest, ::testing::ValuesIn(Pictures),
                         [](const auto& info) {
                             std::string name = info.param.Name;
                             // GoogleTest allows only letters, digits and underscores in test
                             // names, so the extension goes, dot included.
                             return name.substr(0, name.find('.'));
                         });

// Red left half, blue right half: channels must come out in R, G, B order.
TEST(DecodeJpeg, KeepsColoursInRgbOrder)
{
    const int w = 32;
    const int h = 16;
    Bytes pixels;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool left = x < w / 2;
            pixels.insert(pixels.end(), {std::uint8_t(left ? 220 : 20), 30, std::uint8_t(left ? 20 : 200)});
        }
    }
    const Bytes data = Encode(w, h, 3, pixels);
    for (bool eightBit : {false, true}) {
        SCOPED_TRACE(eightBit ? "8-bit" : "24-bit");
        DecodedPicture picture;
        ASSERT_TRUE(Decode(data, eightBit, picture));
        // Both points lie well away from the colour edge at x = 16, where compression blurs the
        // halves into each other. With red and blue exchanged, the first would read about 20 where
        // 220 is expected.
        ExpectNear(ColourAt(picture, 3, 8), {220, 30, 20}, 12);
        ExpectNear(ColourAt(picture, w - 4, 8), {20, 30, 200}, 12);
    }
}

TEST(DecodeJpeg, GreyScalePictureGivesGreyPixels)
{
    const int w = 24;
    const int h = 8;
    Bytes pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.push_back(x < w / 2 ? 40 : 200);
    // The brightness changes at x = 12, inside the middle one of three 8-pixel blocks. The points
    // read below, x = 2 and x = 21, lie in the even outer blocks.
    const Bytes data = Encode(w, h, 1, pixels);

    DecodedPicture full;
    ASSERT_TRUE(Decode(data, false, full));
    // Full-colour output has three bytes per pixel even when the file holds a single channel.
    EXPECT_EQ(full.Pixels.size(), static_cast<std::size_t>(w * h * 3));
    ExpectNear(ColourAt(full, 2, 4), {40, 40, 40}, 6);
    ExpectNear(ColourAt(full, w - 3, 4), {200, 200, 200}, 6);

    DecodedPicture indexed;
    ASSERT_TRUE(Decode(data, true, indexed));
    ASSERT_FALSE(indexed.Palette.empty());
    for (const auto& c : indexed.Palette) {
        EXPECT_EQ(c[0], c[1]);
        EXPECT_EQ(c[1], c[2]);
    }
    ExpectNear(ColourAt(indexed, 2, 4), {40, 40, 40}, 10);
    ExpectNear(ColourAt(indexed, w - 3, 4), {200, 200, 200}, 10);
}

// Sizes that are no multiple of the 8 or 16 pixel blocks keep their size.
TEST(DecodeJpeg, OddSizesAreExact)
{
    const std::pair<int, int> sizes[] = {{1, 1}, {17, 5}, {3, 33}};
    for (const auto& [w, h] : sizes) {
        // One even grey is enough, as only the size matters. A decoder that kept whole blocks
        // would return 17 x 5 as 24 x 8 or more.
        const Bytes data = Encode(w, h, 3, Bytes(static_cast<std::size_t>(w * h * 3), 128));
        for (bool eightBit : {false, true}) {
            DecodedPicture picture;
            ASSERT_TRUE(Decode(data, eightBit, picture)) << w << "x" << h;
            EXPECT_EQ(picture.Width, w);
            EXPECT_EQ(picture.Height, h);
            EXPECT_EQ(picture.Pixels.size(), static_cast<std::size_t>(w * h * (eightBit ? 1 : 3)));
        }
    }
}

// A named way to spoil a good file. The lambdas capture nothing, so they fit a plain function
// pointer.
struct Damage
{
    const char* Name;
    Bytes (*Apply)(const Bytes& good);
};

// Each entry must make decoding fail, including the file that lacks only its end marker. libjpeg
// merely warns there and carries on, so the decoder has to be stricter than the library's default.
const Damage Damages[] = {
    {"empty", [](const Bytes&) { return Bytes{}; }},
    {"only_start_marker", [](const Bytes&) { return Bytes{0xFF, 0xD8}; }},
    {"truncated_at_half", [](const Bytes& good) { return Bytes(good.begin(), good.begin() + good.size() / 2); }},
    {"truncated_before_end_marker", [](const Bytes& good) { return Bytes(good.begin(), good.end() - 2); }},
    {"header_only",
     [](const Bytes& good) { return Bytes(good.begin(), good.begin() + SegmentEnd(good, 0xDA)); }},
    {"header_without_scan",
     [](const Bytes& good) {
         // Keeps the file up to the end of its first Huffman table segment and closes it with an
         // end marker: a valid beginning without any picture data.
         Bytes bad(good.begin(), good.begin() + SegmentEnd(good, 0xC4));
         bad.insert(bad.end(), {0xFF, 0xD9});
         return bad;
     }},
    {"garbage",
     [](const Bytes& good) {
         Bytes bad(good.size());
         // A fixed seed gives the same bytes in every run, so a failure can be repeated. The
         // unsigned arithmetic wraps around by definition, and the top byte is taken because it
         // varies best.
         std::uint32_t seed = 12345;
         for (auto& b : bad) {
             seed = seed * 1664525u + 1013904223u;
             b = static_cast<std::uint8_t>(seed >> 24);
         }
         return bad;
     }},
    {"start_marker_overwritten",
     [](const Bytes& good) {
         Bytes bad = good;
         bad[0] = 0x00;
         bad[1] = 0x00;
         return bad;
     }},
    {"zero_width",
     [](const Bytes& good) {
         Bytes bad = good;
         // SOF0: FF C0, length (2), precision (1), height (2), width (2).
         const std::size_t at = SegmentStart(bad, 0xC0);
         // Counted from the FF of the marker, the width is in bytes 7 and 8. The search for 0xC0
         // requires the source file to be a baseline JPEG.
         bad.at(at + 7) = 0;
         bad.at(at + 8) = 0;
         return bad;
     }},
    {"scan_data_overwritten",
     [](const Bytes& good) {
         Bytes bad = good;
         const std::size_t scan = SegmentEnd(good, 0xDA);
         // Within compressed data, FF is plain data only when 00 follows, so a run of FF bytes
         // reads as a marker in the middle of the picture. The file must have at least 260 bytes
         // after the scan header.
         std::fill(bad.begin() + scan + 200, bad.begin() + scan + 260, std::uint8_t{0xFF});
         return bad;
     }},
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.Name; }

class DamagedPictureTest : public ::testing::TestWithParam<Damage>
{
};

// A damaged picture fails in both decodings, without ending the process,
// and leaves the caller's picture as it was.
TEST_P(DamagedPictureTest, FailsAndLeavesOutputAlone)
{
    const Bytes good = ReadFile("hour_line_fan.jpg");
    ASSERT_FALSE(good.empty());
    const Bytes bad = GetParam().Apply(good);
    for (bool eightBit : {false, true}) {
        SCOPED_TRACE(eightBit ? "8-bit" : "24-bit");
        DecodedPicture picture;
        // Values that no decoding of this file could produce, so any write to the picture shows
        // up, even a partial one.
        picture.Width = 7;
        picture.Height = 9;
        picture.Pixels = {1, 2, 3};
        EXPECT_FALSE(Decode(bad, eightBit, picture));
        EXPECT_EQ(picture.Width, 7);
        EXPECT_EQ(picture.Height, 9);
        EXPECT_EQ(picture.Pixels, (Bytes{1, 2, 3}));
        EXPECT_TRUE(picture.Palette.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedPictureTest, ::testing::ValuesIn(Damages),
                         [](const auto& info) { return std::string(info.param.Name); });

// Wherever a picture is cut off, the rest is missing: never a half picture.
TEST(DecodeJpeg, FailsWhereverThePictureIsCutOff)
{
    const Bytes good = ReadFile("equinox_construction.jpg");
    ASSERT_FALSE(good.empty());
    // The step gives about 23 cuts for any file size, and the + 1 keeps it from being zero. For
    // 23000 bytes it is 1001, with cuts at 1, 1002 and so on to 22023; the whole file is never
    // reached.
    for (std::size_t cut = 1; cut < good.size(); cut += good.size() / 23 + 1) {
        const Bytes bad(good.begin(), good.begin() + cut);
        DecodedPicture picture;
        EXPECT_FALSE(Decode(bad, true, picture)) << "cut at " << cut << " of " << good.size();
    }
}

TEST(DecodeJpeg, NullDataFails)
{
    DecodedPicture picture;
    EXPECT_FALSE(DecodeJpeg(nullptr, 0, false, picture));
    // A null pointer must be refused by itself, even when the given size claims that there are
    // bytes.
    EXPECT_FALSE(DecodeJpeg(nullptr, 100, true, picture));
}

// A failure leaves nothing behind that spoils the next decoding.
TEST(DecodeJpeg, DecodesAgainAfterAFailure)
{
    const Bytes good = ReadFile("dial_two_lines.jpg");
    DecodedPicture picture;
    // The same picture object goes into the failing call and the good one, so neither it nor the
    // decoder may carry anything over.
    ASSERT_FALSE(Decode(Bytes(good.begin(), good.begin() + good.size() / 3), false, picture));
    ASSERT_TRUE(Decode(good, false, picture));
    EXPECT_EQ(picture.Width, 445);
    EXPECT_EQ(picture.Height, 352);
}

} // namespace
