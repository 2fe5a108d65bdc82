#pragma once
// The explanatory pictures the program carries, decoded for the image controls.

#include <QByteArray>
#include <QImage>

// Decodes JPEG data: RGB888, or with eightBitColour an Indexed8 image with a
// colour table of at most 256 colours. A null image if the data is damaged.
QImage DecodePictureData(const QByteArray& data, bool eightBitColour);

// Reads picture resource `number` (200, 100 or 400) and decodes it; a null
// image if there is no such resource or its data cannot be decoded.
QImage LoadPictureResource(int number, bool eightBitColour);
