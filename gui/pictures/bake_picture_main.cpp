// The build step that bakes a picture: bake_picture IN.jpg OUT [8bit]
// decodes the JPEG as the window shows it and writes it baked.
#include "gui/pictures/baked_picture.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s IN.jpg OUT [8bit]\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<std::uint8_t> jpeg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const bool eightBit = argc > 3 && std::strcmp(argv[3], "8bit") == 0;
    DecodedPicture picture;
    if (jpeg.empty() || !DecodeJpeg(jpeg.data(), jpeg.size(), eightBit, picture)) {
        std::fprintf(stderr, "%s: cannot decode %s\n", argv[0], argv[1]);
        return 1;
    }
    const std::vector<std::uint8_t> baked = BakePicture(picture);
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(baked.data()), static_cast<std::streamsize>(baked.size()));
    return out ? 0 : 1;
}
