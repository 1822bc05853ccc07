// PNG through libpng's simplified API: it reports errors in the image struct instead of longjmp.
#include "engine/render/png_io.h"

#include <png.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/storage/files.h"

namespace sp {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr size_t kHeaderBytes = 24;  // signature, the header chunk's length and type, width, height

// PNG stores its integers with the high byte first: 00 00 02 80 is 640. Each byte is widened to
// unsigned before the shift, so a high byte of 0x80 or more does not shift into the sign of an
// int.
uint32_t bigEndian(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

// Expects the file positioned at its start and leaves it just past the header bytes, so a caller
// that goes on to decode must rewind. The info is filled only on success.
bool readInfo(FILE* file, const std::string& path, PngFileInfo& info, std::string& error) {
    struct stat st {};
    // The check runs on the open handle, not the path, so the type and size belong to the very
    // file that is read next. It also turns away directories and pipes, whose size would say
    // nothing about a picture.
    if (::fstat(fileno(file), &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "not a file: " + path;
        return false;
    }
    unsigned char header[kHeaderBytes];
    // After the 8 signature bytes come the chunk length at 8, its type at 12, the width at 16 and
    // the height at 20. A file shorter than 24 bytes fails the read count before any of the buffer
    // is looked at.
    if (std::fread(header, 1, sizeof header, file) != sizeof header ||
        std::memcmp(header, kSignature, sizeof kSignature) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) {
        error = st.st_size == 0 ? "empty file" : "not a PNG file";
        return false;
    }
    info.width = bigEndian(header + 16);
    info.height = bigEndian(header + 20);
    info.fileBytes = static_cast<uint64_t>(st.st_size);
    return true;
}

}  // namespace

bool readPngInfo(const std::string& path, PngFileInfo& info, std::string& error) {
    File file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    return readInfo(file.get(), path, info, error);
}

bool pngFits(const PngFileInfo& info, uint32_t maxSide, std::string& error) {
    // This comes before the size arithmetic, so the sides used below are between 1 and maxSide.
    if (info.width == 0 || info.height == 0 || info.width > maxSide || info.height > maxSide) {
        error = "unsupported size " + std::to_string(info.width) + " x " + std::to_string(info.height) +
                " (at most " + std::to_string(maxSide) + " a side)";
        return false;
    }
    constexpr uint64_t kOtherChunks = 1 << 20;
    // Four channels of 16 bits make 8 bytes a pixel, and each row has one filter byte in front. A
    // 100 x 100 image gives 100 * 801 = 80100 bytes; with a 64th more (1251) and 1 MiB for other
    // chunks, the limit is 1129927. The 64-bit casts keep the product from wrapping at 32 bits.
    const uint64_t raw = uint64_t(info.height) * (uint64_t(info.width) * 8 + 1);
    const uint64_t most = raw + raw / 64 + kOtherChunks;
    if (info.fileBytes > most) {
        error = "a file of " + std::to_string(info.fileBytes) + " bytes for " + std::to_string(info.width) + " x " +
                std::to_string(info.height) + " pixels";
        return false;
    }
    return true;
}

namespace {

// The pixels of an image whose header libpng has read, as RGBA8; frees what libpng holds.
bool finishRead(png_image& png, uint32_t maxSide, Image& out, std::string& error) {
    // decodePng comes here without pngFits, so this is its only limit on the sides. It has to
    // precede the allocation below and the casts to int.
    if (png.width == 0 || png.height == 0 || png.width > maxSide || png.height > maxSide) {
        error = "unsupported size " + std::to_string(png.width) + " x " + std::to_string(png.height);
        png_image_free(&png);
        return false;
    }
    // Setting the format after the header is read asks libpng to convert whatever the file holds
    // to four 8-bit channels. The row stride of 0 passed below means tightly packed rows, top
    // first, which is how Image lays them out.
    png.format = PNG_FORMAT_RGBA;
    Image img(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, img.rgba.data(), 0, nullptr)) {
        error = png.message;
        png_image_free(&png);
        return false;
    }
    // The pixels are decoded into a local image and moved out only now, so a failed read leaves
    // the caller's image untouched.
    out = std::move(img);
    return true;
}

}  // namespace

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
    return finishRead(png, kMaxPngSide, out, error);
}

bool loadPngFile(const std::string& path, Image& out, std::string& error, uint32_t maxSide) {
    File file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    PngFileInfo info;
    // The order matters: readInfo supplies the sides and file size that pngFits judges, and both
    // must pass before libpng sees the file. The File holder closes the handle on each return.
    if (!readInfo(file.get(), path, info, error) || !pngFits(info, maxSide, error)) return false;
    // readInfo has consumed the first 24 bytes, and libpng expects to start at the signature.
    std::rewind(file.get());
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_stdio(&png, file.get())) {
        error = png.message;
        png_image_free(&png);
        return false;
    }
    return finishRead(png, maxSide, out, error);
}

bool encodePng(const Image& image, std::vector<uint8_t>& out, std::string& error) {
    // libpng takes the buffer's length from the width and height alone, so a vector that does not
    // match them would be read past its end.
    if (image.empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        error = "no pixels to write";
        return false;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // Room for the largest PNG the pixels can make, so that they are compressed once (asking for
    // the size first would compress them twice). Left uninitialised, the pages the PNG does not
    // reach are never touched, so they cost no memory.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::unique_ptr<png_byte[]> room(new png_byte[size]);
    // On entry size is the capacity of the room, on return the number of bytes written, which is
    // why the copy below takes only that many.
    if (!png_image_write_to_memory(&png, room.get(), &size, 0, image.rgba.data(), 0, nullptr)) {
        error = png.message;
        return false;
    }
    out.assign(room.get(), room.get() + size);
    return true;
}

bool writePngFile(const std::string& path, const Image& image, std::string& error) {
    std::vector<uint8_t> bytes;
    // Encoding finishes in memory first, so an image that cannot be encoded never reaches the file
    // step.
    if (!encodePng(image, bytes, error)) return false;
    return Files::replaceFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

}  // namespace sp
