// Capturing the screen into a PNG in the writable directory, with a completion on the main thread.
//
//   sp_app::captureScreen("Saved_Image.png", [](bool ok, const std::string& fullPath) { ... });
//   sp_app::setScreenCapture(handler);   // the entry point attaches the renderer's capture
//
// Without an attached capture the completion reports failure on the next frame (logged once). Either
// way the file is reported to the file observer (app/file_events.h) before the completion runs.
#pragma once

#include <functional>
#include <string>

namespace sp_app {

using CaptureDone = std::function<void(bool succeeded, const std::string& fullPath)>;
using CaptureHandler = std::function<void(const std::string& fileName, CaptureDone done)>;

void setScreenCapture(CaptureHandler handler);
void captureScreen(const std::string& fileName, CaptureDone done);

}  // namespace sp_app
