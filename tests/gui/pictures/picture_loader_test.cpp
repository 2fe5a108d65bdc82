/*
 * Checks embedded pictures along two routes: the image the loader hands out for a resource number,
 * and a fresh decoding of the JPEG bytes. The parameterised tests check size and format and
 * compare DecodePictureData pixel by pixel with the raw output of DecodeJpeg; the baked tests then
 * hold the loader's image against DecodePictureData. Broken JPEG and broken baked bytes must end
 * in a null image. Resource files are opened by path, which needs the resources registered, so a
 * LoadPictureResource call comes first wherever one is read.
 */
#include "gui/pictures/picture_loader.h"

#include "gui/pictures/baked_picture.h"
#include "gui/pictures/jpeg_picture.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QResource>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A picture number with the size it must decode to and the colour depth to ask for; the same
// number occurs once per depth.
struct EmbeddedPicture
{
    int Number;
    int Width;
    int Height;
    bool EightBit;
};

// Each picture in the decoding the window uses, and in the other one.
const EmbeddedPicture Embedded[] = {
    {200, 445, 352, false}, {100, 450, 280, true}, {400, 390, 291, true},
    {200, 445, 352, true},  {100, 450, 280, false}, {400, 390, 291, false},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; failures then read "200 24-bit" instead of raw bytes.
void PrintTo(const EmbeddedPicture& p, std::ostream* os)
{
    *os << p.Number << (p.EightBit ? " 8-bit" : " 24-bit");
}

class EmbeddedPictureTest : public ::testing::TestWithParam<EmbeddedPicture>
{
};

// Tells a coloured picture from a grey one by sampling every third pixel of every third row. The
// margin of 24 ignores slight tints: (120, 120, 90) counts as colour because green and blue differ
// by 30, (120, 110, 100) does not.
bool HasColour(const QImage& image)
{
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - c.green()) > 24 || std::abs(c.green() - c.blue()) > 24)
                return true;
        }
    }
    return false;
}

TEST_P(EmbeddedPictureTest, LoadsAtItsSizeInTheRequestedFormat)
{
    const EmbeddedPicture& p = GetParam();
    const QImage image = LoadPictureResource(p.Number, p.EightBit);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), p.Width);
    EXPECT_EQ(image.height(), p.Height);
    // An indexed image needs at least two colours to show anything and at most 256 to fit its
    // one-byte indices; a 24-bit image carries no colour table.
    if (p.EightBit) {
        EXPECT_EQ(image.format(), QImage::Format_Indexed8);
        EXPECT_GE(image.colorCount(), 2);
        EXPECT_LE(image.colorCount(), 256);
    } else {
        EXPECT_EQ(image.format(), QImage::Format_RGB888);
        EXPECT_EQ(image.colorCount(), 0);
    }
    EXPECT_TRUE(HasColour(image)) << "picture is grey";
}

// Every pixel of the image is the decoder's, whatever QImage's row padding.
TEST_P(EmbeddedPictureTest, ImageHoldsTheDecodedPixels)
{
    const EmbeddedPicture& p = GetParam();
    QFile file(QStringLiteral(":/pictures/%1").arg(p.Number));
    LoadPictureResource(p.Number, p.EightBit); // makes sure the resources are registered
    // Opening has to wait for the load above; before the registration the path may not resolve.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    DecodedPicture decoded;
    ASSERT_TRUE(DecodeJpeg(reinterpret_cast<const std::uint8_t*>(data.constData()),
                           static_cast<std::size_t>(data.size()), p.EightBit, decoded));
    const QImage image = DecodePictureData(data, p.EightBit);
    ASSERT_EQ(image.width(), decoded.Width);
    ASSERT_EQ(image.height(), decoded.Height);

    int mismatches = 0;
    for (int y = 0; y < decoded.Height; ++y) {
        for (int x = 0; x < decoded.Width; ++x) {
            // The decoder's rows follow each other without padding, so the index runs through: at
            // width 445, pixel (2, 1) is number 447 and its 24-bit bytes start at 1341. QImage
            // pads its rows to four bytes, here from 1335 to 1336, so the image is read through
            // its accessors.
            const std::size_t i = static_cast<std::size_t>(y) * decoded.Width + x;
            QRgb expected;
            if (decoded.Indexed) {
                const auto& c = decoded.Palette.at(decoded.Pixels[i]);
                expected = qRgb(c[0], c[1], c[2]);
                // The index is compared besides the colour, since two palette entries may hold the
                // same colour. A pixel can count twice, which does no harm as the total must be 0.
                if (image.pixelIndex(x, y) != decoded.Pixels[i])
                    ++mismatches;
            } else {
                expected = qRgb(decoded.Pixels[3 * i], decoded.Pixels[3 * i + 1], decoded.Pixels[3 * i + 2]);
            }
            if (image.pixel(x, y) != expected)
                ++mismatches;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// The generated names, such as Picture200_24bit, must be unique and made of letters, digits and
// underscores, or GoogleTest rejects them.
INSTANTIATE_TEST_SUITE_P(Resources, EmbeddedPictureTest, ::testing::ValuesIn(Embedded),
                         [](const auto& info) {
                             return "Picture" + std::to_string(info.param.Number)
                                    + (info.param.EightBit ? "_8bit" : "_24bit");
                         });

TEST(LoadPictureResource, UnknownNumberGivesNullImage)
{
    // Numbers below, between and just beyond those in the table.
    for (int number : {0, 1, 300, 401})
        EXPECT_TRUE(LoadPictureResource(number, true).isNull()) << number;
}

// Gives the JPEG bytes of a picture, or an empty array if it can't be opened. The load is called
// for its registration alone and its image is dropped.
QByteArray Resource(int number)
{
    LoadPictureResource(number, false);
    QFile file(QStringLiteral(":/pictures/%1").arg(number));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DecodePictureData, DamagedDataGivesNullImage)
{
    const QByteArray good = Resource(100);
    ASSERT_FALSE(good.isEmpty());
    QByteArray garbage(good.size(), '\0');
    // The remainder is at most 250, so the byte 0xFF that starts each JPEG marker never occurs;
    // the data begins 13, 151.
    for (qsizetype i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>((i * 7919 + 13) % 251);
    // Cuts before the first FF DA, the JPEG marker that begins the scan, which leaves headers but
    // no coded pixels.
    QByteArray headerOnly = good.left(good.indexOf(QByteArray("\xFF\xDA", 2)));

    const std::pair<const char*, QByteArray> cases[] = {
        {"truncated at half", good.left(good.size() / 2)},
        {"garbage", garbage},
        {"empty", QByteArray()},
        {"header only", headerOnly},
    };
    for (const auto& [name, data] : cases) {
        for (bool eightBit : {false, true}) {
            EXPECT_TRUE(DecodePictureData(data, eightBit).isNull()) << name << (eightBit ? " 8-bit" : " 24-bit");
        }
    }
    // The undamaged bytes do decode, so the null images above come from the damage.
    EXPECT_FALSE(DecodePictureData(good, true).isNull());
}

} // namespace

// The pictures the window shows were decoded when the program was built:
// the same pixels and colours as decoding them now, and taken from the
// baked resource, kept uncompressed, not decoded again.
TEST(BakedPicture, TheWindowsPicturesAreTheDecodedOnes)
{
    const struct {
        int number;
        bool eightBit;
    } shown[] = {{200, false}, {100, true}, {400, true}};
    for (const auto& picture : shown) {
        SCOPED_TRACE(picture.number);
        const QImage baked = LoadPictureResource(picture.number, picture.eightBit);
        const QResource resource(QStringLiteral(":/pictures/baked/%1").arg(picture.number));
        ASSERT_TRUE(resource.isValid());
        EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression);
        // Compares addresses, not contents: the pixels are the last sizeInBytes() bytes of the
        // resource, and a copy would lie elsewhere.
        EXPECT_EQ(baked.constBits(), resource.data() + (resource.size() - baked.sizeInBytes()))
            << "the image shows the resource's bytes";
        const QImage decoded = DecodePictureData(Resource(picture.number), picture.eightBit);
        ASSERT_FALSE(decoded.isNull());
        EXPECT_EQ(baked.format(), decoded.format());
        EXPECT_EQ(baked.colorTable(), decoded.colorTable());
        EXPECT_EQ(baked, decoded);
    }
}

TEST(BakedPicture, BytesThatAreNoBakedPictureGiveNoImage)
{
    // The smallest useful case: two pixels in one row, each with its own palette entry, so the
    // second must come out as (4, 5, 6).
    DecodedPicture indexed;
    indexed.Width = 2;
    indexed.Height = 1;
    indexed.Indexed = true;
    indexed.Palette = {{1, 2, 3}, {4, 5, 6}};
    indexed.Pixels = {0, 1};
    const std::vector<std::uint8_t> good = BakePicture(indexed);
    // Proves the starting bytes valid, as each damaged variant below except the empty one is made
    // from them by one change.
    ASSERT_FALSE(BakedPicture(good.data(), good.size()).isNull());
    EXPECT_EQ(BakedPicture(good.data(), good.size()).pixel(1, 0), qRgb(4, 5, 6));

    std::vector<std::vector<std::uint8_t>> damaged;
    damaged.push_back({});                                         // nothing
    damaged.push_back(std::vector<std::uint8_t>(good.begin(), good.end() - 1));  // a pixel short
    std::vector<std::uint8_t> longer = good;
    longer.push_back(0);
    damaged.push_back(longer);                                     // a byte too many
    std::vector<std::uint8_t> magic = good;
    magic[0] = 'X';
    damaged.push_back(magic);                                      // not baked
    std::vector<std::uint8_t> noPalette = good;
    noPalette[13] = noPalette[14] = 0;
    damaged.push_back(noPalette);                                  // indexed without colours
    for (std::size_t i = 0; i < damaged.size(); ++i)
        EXPECT_TRUE(BakedPicture(damaged[i].data(), damaged[i].size()).isNull()) << i;
}
