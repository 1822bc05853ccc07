// The generator's output folder: every file written is recorded (name, kind, PNG size) so that
// the manifest, the drop-in replacement and the contact sheet see the same list.
//
//   Catalog out("build/resources");
//   image.save(out, "Home.png");                   // via Image::save
//   out.addFile("LevelInfo.plist", "plist", text);
//   out.record("bg_music.mp3", "mp3");             // a file a tool wrote into out.dir()
//   out.applyDropIns("resources/art");             // studio files replace generated ones
//   out.writeManifest();                           // "manifest.txt"
#pragma once

#include <string>
#include <vector>

namespace sp::art {

struct CatalogEntry {
    std::string name;
    std::string kind;  // "png", "mp3", "plist"
    int width = 0, height = 0;
    bool dropIn = false;
    // An image drawn in canvas coordinates (Image::placed, Image::at): the canvas point of its
    // lower-left corner, where a scene must put that corner for the drawing to land where it was
    // drawn. Kept for the tests; the manifest does not carry it.
    bool onCanvas = false;
    float x0 = 0, y0 = 0;
};

class Catalog {
public:
    explicit Catalog(std::string dir);
    const std::string& dir() const { return dir_; }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    void recordPng(const std::string& name, int width, int height);
    void recordCanvasCorner(const std::string& name, float x0, float y0);
    void record(const std::string& name, const std::string& kind);
    void addFile(const std::string& name, const std::string& kind, const std::string& content);

    // Copies every file of `artDir` whose name is a catalogued game file over the generated one.
    // Returns the names replaced; a file there with an unknown name is logged and left alone.
    std::vector<std::string> applyDropIns(const std::string& artDir);
    void writeManifest() const;
    const std::vector<CatalogEntry>& entries() const { return entries_; }

private:
    CatalogEntry& entry(const std::string& name);
    std::string dir_;
    std::vector<CatalogEntry> entries_;
};

bool writeTextFile(const std::string& path, const std::string& content);

}  // namespace sp::art
