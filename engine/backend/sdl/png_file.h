#pragma once
// PNG files of 8-bit RGBA pixels, rows top to bottom, through libpng.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes, R G B A

    // The pixel at (x, y), y counted from the top; {0,0,0,0} outside.
    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;
    };
    Pixel at(int x, int y) const;
};

// Writes the image; "" on success, else why not (naming the file).
std::string writePng(const std::filesystem::path& file, int width, int height, const uint8_t* rgba,
                     int rowBytes);
// Reads a PNG as RGBA; "" on success, else why not.
std::string readPng(const std::filesystem::path& file, RgbaImage& out);

}  // namespace engine
