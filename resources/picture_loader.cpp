#include "resources/picture_loader.h"

#include "resources/jpeg_picture.h"

#include <QFile>
#include <QString>

#include <cstring>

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
    QImage image(picture.Width, picture.Height, format);
    if (image.isNull())
        return {};
    // QImage pads its rows to 32 bits; the decoded rows are packed.
    const std::size_t rowBytes = static_cast<std::size_t>(picture.Width) * (picture.Indexed ? 1 : 3);
    for (int y = 0; y < picture.Height; ++y)
        std::memcpy(image.scanLine(y), picture.Pixels.data() + rowBytes * static_cast<std::size_t>(y), rowBytes);

    if (picture.Indexed) {
        QList<QRgb> colours;
        colours.reserve(static_cast<qsizetype>(picture.Palette.size()));
        for (const auto& c : picture.Palette)
            colours.append(qRgb(c[0], c[1], c[2]));
        image.setColorTable(colours);
    }
    return image;
}

QImage LoadPictureResource(int number, bool eightBitColour)
{
    RegisterPictures();
    QFile file(QStringLiteral(":/pictures/%1").arg(number));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return DecodePictureData(file.readAll(), eightBitColour);
}
