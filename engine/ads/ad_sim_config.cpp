// Reading the simulated networks' rules from the --ads option.
#include "engine/ads/ad_sim_config.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/log.h"

namespace sp {
namespace {

// Turns the option text into a rule table and answers lookups from it. An option naming a file
// goes through `parse`, which strips comments, splits each line into words and has `parseRule`
// check them before `setRule` stores the result. "fill" needs no rules, because a lookup that
// finds nothing returns a default rule, which fills. "none" is one rule under two wildcards.
bool parseNumber(const std::string& text, double* out) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // Three kinds of text are refused here besides negatives: no digits at all, trailing
    // characters as in "2s", and values such as "inf", "nan" or "1e999" that are not finite.
    if (end == text.c_str() || *end != '\0' || !std::isfinite(v) || v < 0) return false;
    *out = v;
    return true;
}

// One rule line split into words; false (with the reason) when it does not fit the format.
bool parseRule(const std::vector<std::string>& words, AdPlacementRule* rule, std::string* why) {
    if (words.size() < 3 || words.size() > 5) {
        *why = "expected <network> <placement> <fill|none> [delay] [height]";
        return false;
    }
    if (words[2] == "fill") {
        rule->fills = true;
    } else if (words[2] == "none") {
        rule->fills = false;
    } else {
        *why = "third word must be fill or none, not \"" + words[2] + "\"";
        return false;
    }
    double v = 0;
    // Missing trailing words leave the rule's defaults: "ADMOB home fill 3" gives a 3 s delay and
    // a height of 100 pixels.
    if (words.size() > 3) {
        if (!parseNumber(words[3], &v)) {
            *why = "delay \"" + words[3] + "\" is not a number of seconds >= 0";
            return false;
        }
        rule->delaySeconds = v;
    }
    if (words.size() > 4) {
        if (!parseNumber(words[4], &v)) {
            *why = "banner height \"" + words[4] + "\" is not a number of pixels >= 0";
            return false;
        }
        rule->bannerHeightPixels = static_cast<float>(v);
    }
    return true;
}

}  // namespace

AdSimConfig AdSimConfig::fromOption(const std::string& option) {
    AdSimConfig config;
    if (option.empty() || option == "fill") return config;
    if (option == "none") {
        AdPlacementRule never;
        never.fills = false;
        config.setRule(kWildcard, kWildcard, never);
        return config;
    }
    std::ifstream in(option);
    if (!in) {
        log("Ad simulation: cannot read %s; every network fills", option.c_str());
        return config;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), option);
}

AdSimConfig AdSimConfig::parse(const std::string& text, const std::string& source) {
    AdSimConfig config;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Cutting at `#` comes before splitting, so a comment may follow a rule on the same line;
        // a line left without words is passed over silently, yet still counts towards `number`.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream split(line);
        std::vector<std::string> words;
        for (std::string w; split >> w;) words.push_back(w);
        if (words.empty()) continue;
        AdPlacementRule rule;
        std::string why;
        if (!parseRule(words, &rule, &why)) {
            log("Ad simulation: %s line %d skipped: %s", source.c_str(), number, why.c_str());
            continue;
        }
        config.setRule(words[0], words[1], rule);
    }
    return config;
}

void AdSimConfig::setRule(const std::string& network, const std::string& placement, AdPlacementRule rule) {
    // A later rule for the same pair replaces the earlier one whole, including values it left at
    // their defaults.
    rules_[{network, placement}] = rule;
}

AdPlacementRule AdSimConfig::rule(const std::string& network, const std::string& placement) const {
    // The network's own wildcard is tried before the placement's: with "ADMOB * none" and "* home
    // fill", ADMOB/home does not fill.
    const std::pair<std::string, std::string> order[] = {
        {network, placement}, {network, kWildcard}, {kWildcard, placement}, {kWildcard, kWildcard}};
    for (const auto& key : order) {
        if (auto it = rules_.find(key); it != rules_.end()) return it->second;
    }
    return AdPlacementRule{};
}

}  // namespace sp
