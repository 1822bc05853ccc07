// The game's side of the application: the platform calls these on the main thread.
//
//   class GameApp : public sp::Application {
//       bool applicationDidFinishLaunching() override;   // once, when the drawing surface exists
//       void applicationDidEnterBackground() override;   // the app was paused (minimised, phone call)
//       void applicationWillEnterForeground() override;  // it came back
//   };
//   platform.run(app);   // desktop and headless runners call these in order
#pragma once

namespace sp {

struct GLContextAttrs {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class Application {
public:
    virtual ~Application() = default;
    // Asked before the drawing surface is made.
    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    static void setGLContextAttrs(const GLContextAttrs& attrs) { attrs_ = attrs; }
    static const GLContextAttrs& getGLContextAttrs() { return attrs_; }

private:
    static inline GLContextAttrs attrs_{};
};

}  // namespace sp
