#include "gui/pictures/picture_loader.h"

#include "gui/pictures/baked_picture.h"
#include "gui/pictures/jpeg_picture.h"

#include <QFile>
#include <QResource>
#include <QString>

#include <vector>

// The pictures live in a static library, whose resource initialiser the
// linker would drop unless something refers to it. Must be called from the
// global namespace.
static void RegisterPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    (void)registered;
}

QImage DecodePictureData(const QByteArray& data, bool eightBitColour)
{
    DecodedPicture picture;
    if (!DecodeJpeg(reinterpret_cast<const std::uint8_t*>(data.constData()),
                    static_cast<std::size_t>(data.size()), eightBitColour, picture))
        return {};

    const QImage::Format format = picture.Indexed ? QImage::Format_Indexed8 : QImage::Format_RGB888;
    // The image takes over the decoded rows (packed, so the stride is the
    // row length) instead of copying them: on start-up every page of memory
    // touched counts.
    const qsizetype rowBytes = static_cast<qsizetype>(picture.Width) * (picture.Indexed ? 1 : 3);
    auto* pixels = new std::vector<std::uint8_t>(std::move(picture.Pixels));
    QImage image(
        pixels->data(), picture.Width, picture.Height, rowBytes, format,
        [](void* rows) { delete static_cast<std::vector<std::uint8_t>*>(rows); }, pixels);
    if (image.isNull()) {
        delete pixels;
        return {};
    }

    if (picture.Indexed) {
        QList<QRgb> colours;
        colours.reserve(static_cast<qsizetype>(picture.Palette.size()));
        for (const auto& c : picture.Palette)
            colours.append(qRgb(c[0], c[1], c[2]));
        image.setColorTable(colours);
    }
    return image;
}

QImage BakedPicture(const std::uint8_t* data, std::size_t size)
{
    const std::optional<BakedLayout> layout = ReadBakedLayout(data, size);
    if (!layout)
        return {};
    const qsizetype rowBytes = static_cast<qsizetype>(layout->Width) * (layout->Indexed ? 1 : 3);
    // The image shows the resource's bytes where they lie.
    QImage image(data + layout->PixelsOffset, layout->Width, layout->Height, rowBytes,
                 layout->Indexed ? QImage::Format_Indexed8 : QImage::Format_RGB888);
    if (layout->Indexed) {
        QList<QRgb> colours;
        colours.reserve(static_cast<qsizetype>(layout->PaletteCount));
        const std::uint8_t* c = data + layout->PaletteOffset;
        for (std::size_t i = 0; i < layout->PaletteCount; ++i, c += 3)
            colours.append(qRgb(c[0], c[1], c[2]));
        image.setColorTable(colours);
    }
    return image;
}

QImage LoadPictureResource(int number, bool eightBitColour)
{
    RegisterPictures();
    // The window's decodings were baked when the program was built.
    const bool baked = (number == 200 && !eightBitColour) || ((number == 100 || number == 400) && eightBitColour);
    const QResource resource(QStringLiteral(":/pictures/baked/%1").arg(number));
    if (baked && resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return BakedPicture(resource.data(), static_cast<std::size_t>(resource.size()));
    QFile file(QStringLiteral(":/pictures/%1").arg(number));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return DecodePictureData(file.readAll(), eightBitColour);
}
