// What the texture cache and render textures need from the GPU: textures by handle.
//
//   uint32_t tex = device.createTexture(256, 256, pixels);   // premultiplied RGBA, rows top-down
//   device.updateTexture(tex, 10, 10, 32, 32, patch);        // a sub-rectangle (atlas packing)
//   device.destroyTexture(tex);
//
// The GL renderer implements it; handle 0 means "no texture".
#pragma once

#include <cstdint>

namespace sp {

class TextureDevice {
public:
    virtual ~TextureDevice() = default;
    // `rgba` may be null for a transparent texture. Returns 0 when the device cannot make one.
    virtual uint32_t createTexture(int width, int height, const uint8_t* rgba) = 0;
    virtual void updateTexture(uint32_t texture, int x, int y, int width, int height, const uint8_t* rgba) = 0;
    virtual void destroyTexture(uint32_t texture) = 0;
    // The largest side a texture may have.
    virtual int maxTextureSize() const = 0;
};

}  // namespace sp
