// libFuzzer target for the PNG loader: any bytes give an image of the size it says, or a reason,
// never a crash; an image it gives encodes and decodes back to the same pixels.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/png_io.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sp::Image image;
    std::string why;
    if (!sp::decodePng(data, size, image, why)) return 0;
    if (image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) std::abort();
    std::vector<uint8_t> encoded;
    if (!sp::encodePng(image, encoded, why)) std::abort();
    sp::Image again;
    if (!sp::decodePng(encoded.data(), encoded.size(), again, why) || again.rgba != image.rgba) std::abort();
    return 0;
}
