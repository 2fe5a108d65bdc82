#include "gui/pictures/jpeg_picture.h"

#include <csetjmp>
#include <cstdio>
#include <new>
#include <utility>

#include <jpeglib.h>

namespace {

// Larger pictures than this are not ours; refusing them keeps a damaged
// header from asking for gigabytes.
constexpr std::size_t MaxPixels = std::size_t{1} << 24;

struct ErrorManager
{
    jpeg_error_mgr Base; // first member: libjpeg hands us a pointer to it
    std::jmp_buf Jump;
};

// The default error_exit ends the process; jump back to the caller instead.
[[noreturn]] void OnError(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->Jump, 1);
}

// Level -1 is a warning about corrupt or truncated data; libjpeg would go on
// and pad the picture with grey, but a damaged picture must be rejected.
void OnMessage(j_common_ptr cinfo, int level)
{
    if (level < 0)
        std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->Jump, 1);
}

void NoOutput(j_common_ptr) {}

// Holds only trivially destructible locals, so the longjmp out of libjpeg
// skips nothing that needed cleaning up.
bool Decode(jpeg_decompress_struct& cinfo, ErrorManager& errors, const std::uint8_t* data,
            std::size_t size, bool eightBitColour, DecodedPicture& picture)
{
    if (setjmp(errors.Jump) != 0)
        return false;

    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK)
        return false;

    // A grey-scale picture is quantised in grey, so its palette stays grey;
    // everything else goes through RGB.
    const bool greySource = cinfo.jpeg_color_space == JCS_GRAYSCALE;
    cinfo.out_color_space = eightBitColour && greySource ? JCS_GRAYSCALE : JCS_RGB;
    if (eightBitColour) {
        cinfo.quantize_colors = TRUE;
        cinfo.desired_number_of_colors = 256;
        cinfo.two_pass_quantize = TRUE;
        // The pictures are drawings: a palette chosen from their own colours
        // holds them without dithering, which would take nearly half of the
        // window's start-up time spent on pictures.
        cinfo.dither_mode = JDITHER_NONE;
    }
    jpeg_calc_output_dimensions(&cinfo);
    const std::size_t width = cinfo.output_width;
    const std::size_t height = cinfo.output_height;
    if (width == 0 || height == 0 || width * height > MaxPixels)
        return false;

    jpeg_start_decompress(&cinfo);
    const std::size_t rowBytes = width * static_cast<std::size_t>(cinfo.output_components);
    picture.Width = static_cast<int>(width);
    picture.Height = static_cast<int>(height);
    picture.Indexed = eightBitColour;
    picture.Pixels.resize(rowBytes * height);

    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = picture.Pixels.data() + rowBytes * cinfo.output_scanline;
        if (jpeg_read_scanlines(&cinfo, &row, 1) != 1)
            return false;
    }

    if (eightBitColour) {
        const int colours = cinfo.actual_number_of_colors;
        const bool grey = cinfo.out_color_components == 1;
        picture.Palette.resize(static_cast<std::size_t>(colours));
        for (int i = 0; i < colours; ++i) {
            for (int c = 0; c < 3; ++c)
                picture.Palette[i][c] = cinfo.colormap[grey ? 0 : c][i];
        }
    }

    jpeg_finish_decompress(&cinfo);
    return true;
}

} // namespace

bool DecodeJpeg(const std::uint8_t* data, std::size_t size, bool eightBitColour, DecodedPicture& out)
{
    if (data == nullptr || size == 0)
        return false;

    jpeg_decompress_struct cinfo{};
    ErrorManager errors{};
    cinfo.err = jpeg_std_error(&errors.Base);
    errors.Base.error_exit = OnError;
    errors.Base.emit_message = OnMessage;
    errors.Base.output_message = NoOutput;

    DecodedPicture picture;
    bool ok = false;
    try {
        ok = Decode(cinfo, errors, data, size, eightBitColour, picture);
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    jpeg_destroy_decompress(&cinfo);

    if (ok)
        out = std::move(picture);
    return ok;
}
