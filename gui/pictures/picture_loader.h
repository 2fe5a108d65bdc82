#pragma once
// The explanatory pictures the program carries, decoded for the image controls.

#include <QByteArray>
#include <QImage>

#include <cstddef>
#include <cstdint>

// Decodes JPEG data: RGB888, or with eightBitColour an Indexed8 image with a
// colour table of at most 256 colours. A null image if the data is damaged.
QImage DecodePictureData(const QByteArray& data, bool eightBitColour);

// A picture baked when the program was built (gui/pictures/baked_picture.h),
// showing the bytes where they lie: they must outlive the image. A null
// image if the bytes are not a baked picture.
QImage BakedPicture(const std::uint8_t* data, std::size_t size);

// Picture resource `number` (200, 100 or 400): as baked for the decoding the
// window uses (200 in 24-bit colour, 100 and 400 in 8-bit colour), else
// decoded; a null image if there is no such resource or its data cannot be
// decoded.
QImage LoadPictureResource(int number, bool eightBitColour);
