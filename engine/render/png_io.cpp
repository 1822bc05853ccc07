// PNG through libpng's simplified API: it reports errors in the image struct instead of longjmp.
#include "engine/render/png_io.h"

#include <png.h>

#include <fstream>
#include <iterator>

#include "engine/storage/files.h"

namespace sp {

namespace {
// Larger images are refused before allocating: no texture of ours is anywhere near this.
constexpr uint32_t kMaxPngSide = 8192;
}  // namespace

// `out` is assigned only after a full decode, so a failure leaves the caller's image as it was.
bool decodePng(const uint8_t* data, size_t size, Image& out, std::string& error) {
    if (size == 0) {
        error = "empty file";
        return false;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) {
        error = png.message;
        png_image_free(&png);
        return false;
    }
    // The size is known here but no pixels are allocated yet; the limit caps the buffer at 8192 *
    // 8192 * 4 = 268435456 bytes.
    if (png.width == 0 || png.height == 0 || png.width > kMaxPngSide || png.height > kMaxPngSide) {
        error = "unsupported size " + std::to_string(png.width) + " x " + std::to_string(png.height);
        // The read has begun and png_image_finish_read() will not run to release libpng's state,
        // so it is released here.
        png_image_free(&png);
        return false;
    }
    // Set between begin and finish, this makes libpng convert to four bytes a pixel, which is what
    // Image allocates.
    png.format = PNG_FORMAT_RGBA;
    Image img(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, img.rgba.data(), 0, nullptr)) {
        error = png.message;
        png_image_free(&png);
        return false;
    }
    out = std::move(img);
    return true;
}

bool loadPngFile(const std::string& path, Image& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    // An empty file gives zero bytes here, which decodePng() turns into its own error.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decodePng(bytes.data(), bytes.size(), out, error);
}

bool encodePng(const Image& image, std::vector<uint8_t>& out, std::string& error) {
    // libpng gets a bare pointer and reads as far as width and height say, so the buffer must
    // match them: 2 x 2 needs 16 bytes.
    if (image.empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        error = "no pixels to write";
        return false;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // This first pass only works out the size, so that `out` can be allocated before the second
    // pass fills it.
    if (!png_image_write_get_memory_size(png, size, 0, image.rgba.data(), 0, nullptr)) {
        error = png.message;
        return false;
    }
    out.resize(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.rgba.data(), 0, nullptr)) {
        error = png.message;
        return false;
    }
    // The second pass stores the byte count really written in `size`; anything beyond it is cut
    // off.
    out.resize(size);
    return true;
}

bool writePngFile(const std::string& path, const Image& image, std::string& error) {
    std::vector<uint8_t> bytes;
    // The picture is encoded wholly in memory first, so an encoding failure never touches the file
    // at `path`.
    if (!encodePng(image, bytes, error)) return false;
    return Files::replaceFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

}  // namespace sp
