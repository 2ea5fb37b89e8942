#include "JpegPixels.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace jpegpixels {

namespace {

struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void jumpOut(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

// The library's warnings (a damaged stretch it fills in) go nowhere, as the generic reader leaves them.
void ignoreMessage(j_common_ptr, int)
{
}

// The decoding proper. Nothing with a destructor lives here, so that a jump out of the library leaves
// nothing behind; every row goes into `pixels`, which the caller sized for the frame.
bool decodeInto(const unsigned char* bytes, unsigned long size, int width, int height, unsigned char* pixels,
                qsizetype bytesPerLine)
{
    jpeg_decompress_struct info;
    ErrorJump error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jumpOut;
    error.manager.emit_message = ignoreMessage;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, size);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.num_components != 3 ||
        int(info.image_width) != width || int(info.image_height) != height) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Blue, green, red, then 0xFF: the byte order of a 32-bit RGB pixel on this little-endian machine.
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + qsizetype(info.output_scanline) * bytesPerLine;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

bool decodeColour(const QByteArray& bytes, const QSize& frameSize, QImage& image)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the rows are written as B, G, R, A bytes");
    image = QImage(frameSize, QImage::Format_RGB32);
    if (image.isNull())
        return false;
    if (!decodeInto(reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<unsigned long>(bytes.size()),
                    frameSize.width(), frameSize.height(), image.bits(), image.bytesPerLine())) {
        image = QImage();
        return false;
    }
    return true;
}

}  // namespace jpegpixels
