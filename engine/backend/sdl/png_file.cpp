/*
 * Reads and writes 8-bit RGBA PNG files with libpng's simplified API, where a png_image struct
 * carries the size, the format and any error message. Failures come back as text naming the file.
 */
#include "engine/backend/sdl/png_file.h"

#include <cstring>
#include <png.h>

namespace engine {

RgbaImage::Pixel RgbaImage::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    // Widened to size_t before multiplying, so that the offset is not worked out in int. In an
    // image 10 wide, (3, 2) is pixel 23, at byte 92.
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

std::string writePng(const std::filesystem::path& file, int width, int height, const uint8_t* rgba,
                     int rowBytes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, file.c_str(), 0, rgba, rowBytes, nullptr)) {
        std::string why = image.message[0] ? image.message : "unknown error";
        png_image_free(&image);
        return "cannot write " + file.string() + ": " + why;
    }
    return {};
}

std::string readPng(const std::filesystem::path& file, RgbaImage& out) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        return "cannot read " + file.string() + ": " + image.message;
    // Set after the header is read, which fills in the file's own format, and before the buffer
    // size is computed from it; libpng then converts to RGBA.
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without gaps, as at() expects.
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        std::string why = image.message;
        png_image_free(&image);
        return "cannot read " + file.string() + ": " + why;
    }
    return {};
}

}  // namespace engine
