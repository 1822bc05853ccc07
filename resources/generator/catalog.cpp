// Output registry, manifest writer and drop-in replacement of generated files.
#include "resources/generator/catalog.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace sp::art {

// Keeps one entry per file name for an output folder, and writes, replaces and lists the files by
// those entries. The recording calls all go through entry(), applyDropIns() matches an art folder
// against the names known so far, and writeManifest() lists the result. Files therefore have to be
// recorded before drop-ins are applied, and the manifest written after both.
bool writeTextFile(const std::string& path, const std::string& content) {
    std::ofstream f(path, std::ios::binary);
    f << content;
    return bool(f);
}

Catalog::Catalog(std::string dir) : dir_(std::move(dir)) { fs::create_directories(dir_); }

// Finds the entry or appends a blank one. The reference holds only until another new name is
// added, since the vector may then reallocate.
CatalogEntry& Catalog::entry(const std::string& name) {
    for (auto& e : entries_)
        if (e.name == name) return e;
    // Values follow the field order of CatalogEntry: a field inserted there shifts them.
    entries_.push_back({name, "", 0, 0, false, false, 0, 0});
    return entries_.back();
}

void Catalog::recordPng(const std::string& name, int width, int height) {
    CatalogEntry& e = entry(name);
    e.kind = "png";
    e.width = width;
    e.height = height;
}

// Touches only the canvas fields, so it may come before or after recordPng() for the same name.
void Catalog::recordCanvasCorner(const std::string& name, float x0, float y0) {
    CatalogEntry& e = entry(name);
    e.onCanvas = true;
    e.x0 = x0;
    e.y0 = y0;
}

void Catalog::record(const std::string& name, const std::string& kind) { entry(name).kind = kind; }

void Catalog::addFile(const std::string& name, const std::string& kind, const std::string& content) {
    if (!writeTextFile(path(name), content)) std::fprintf(stderr, "artgen: cannot write %s\n", name.c_str());
    record(name, kind);
}

std::vector<std::string> Catalog::applyDropIns(const std::string& artDir) {
    std::vector<std::string> replaced;
    // A missing folder simply means no drop-ins.
    if (artDir.empty() || !fs::is_directory(artDir)) return replaced;
    std::vector<fs::path> files;
    for (const auto& f : fs::directory_iterator(artDir))
        if (f.is_regular_file() && f.path().filename().string()[0] != '.') files.push_back(f.path());
    // Directory order is unspecified; sorting makes the log and the returned names the same on
    // every run.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        const std::string name = f.filename().string();
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const CatalogEntry& e) { return e.name == name; });
        if (it == entries_.end()) {
            std::fprintf(stderr, "artgen: drop-in %s names no game file; left out\n", name.c_str());
            continue;
        }
        if (it->kind == "png") {
            // Decoding both proves the PNG readable and gives its real size, which may differ from
            // the generated one. Cairo returns a surface object even on failure, so it is
            // destroyed either way and the status is taken first.
            cairo_surface_t* s = cairo_image_surface_create_from_png(f.string().c_str());
            const bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
            if (ok) {
                it->width = cairo_image_surface_get_width(s);
                it->height = cairo_image_surface_get_height(s);
            }
            cairo_surface_destroy(s);
            if (!ok) {
                std::fprintf(stderr, "artgen: drop-in %s is not a readable PNG; generated one kept\n", name.c_str());
                continue;
            }
        }
        // copy_file throws on failure, so an entry is marked as a drop-in only once its file is in
        // place.
        fs::copy_file(f, path(name), fs::copy_options::overwrite_existing);
        it->dropIn = true;
        replaced.push_back(name);
    }
    return replaced;
}

void Catalog::writeManifest() const {
    // Sorts a copy, leaving entries() in the order of recording.
    std::vector<CatalogEntry> sorted = entries_;
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    std::string text = "# name<TAB>kind<TAB>width<TAB>height<TAB>source (generated or drop-in)\n";
    for (const auto& e : sorted) {
        // Entries never recorded with a size, such as sounds, show 0 for width and height.
        text += e.name + "\t" + e.kind + "\t" + std::to_string(e.width) + "\t" + std::to_string(e.height) + "\t" +
                (e.dropIn ? "drop-in" : "generated") + "\n";
    }
    writeTextFile(path("manifest.txt"), text);
}

}  // namespace sp::art
