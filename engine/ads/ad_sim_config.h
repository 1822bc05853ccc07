// What the simulated ad networks do: per network and placement, whether a load fills, how long it
// takes and how tall a banner is. Set from the game's --ads option.
//
//   sp::AdSimConfig fill = sp::AdSimConfig::fromOption("fill");   // every load fills after 1 s
//   sp::AdSimConfig none = sp::AdSimConfig::fromOption("none");   // no load ever fills
//   sp::AdSimConfig mine = sp::AdSimConfig::fromOption("ads.txt"); // rules from a file
//   sp::AdPlacementRule r = mine.rule("ADMOB", "home");            // most specific rule wins
//
// A rules file has one rule per line, `#` starts a comment:
//   <network|*> <placement|*> <fill|none> [delay seconds] [banner height pixels]
// Rules apply in the order network+placement, network+*, *+placement, *+*, then the built-in default.
// A line that does not parse logs once and is skipped; a file that cannot be read logs and fills all.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace sp {

struct AdPlacementRule {
    static constexpr double kDefaultDelaySeconds = 1.0;
    static constexpr float kDefaultBannerHeightPixels = 100.0f;

    bool fills = true;
    double delaySeconds = kDefaultDelaySeconds;
    float bannerHeightPixels = kDefaultBannerHeightPixels;
};

class AdSimConfig {
public:
    static constexpr char kWildcard[] = "*";

    AdSimConfig() = default;
    // "fill", "none" or the path of a rules file.
    static AdSimConfig fromOption(const std::string& option);
    // Rules from text; `source` names it in log lines.
    static AdSimConfig parse(const std::string& text, const std::string& source);

    void setRule(const std::string& network, const std::string& placement, AdPlacementRule rule);
    AdPlacementRule rule(const std::string& network, const std::string& placement) const;

private:
    std::map<std::pair<std::string, std::string>, AdPlacementRule> rules_;
};

}  // namespace sp
