// Writer of XML property lists: a dictionary of integers, reals, strings and nested dictionaries,
// written with its keys in insertion order and reals in a fixed format, so output is byte-stable.
//
//   PlistDict d;
//   d.integer("maxParticles", 40);
//   d.real("duration", 0.1);
//   d.string("textureFileName", "particle_star.png");
//   PlistDict& level = d.dict("Level_1");
//   std::string xml = d.document();
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace sp::art {

class PlistDict {
public:
    void integer(const std::string& key, long value);
    void real(const std::string& key, double value);
    void string(const std::string& key, const std::string& value);
    PlistDict& dict(const std::string& key);
    std::string document() const;

private:
    struct Item {
        std::string key, tag, value;
        std::unique_ptr<PlistDict> child;
    };
    void write(std::string& out, int depth) const;
    std::vector<Item> items_;
};

}  // namespace sp::art
