// Tests: an AdMob and Unity Ads listener that writes down every call as a line of text.
//
//   HeardAds heard;
//   plugins.adMob->setListener(&heard);   plugins.unityAds->setListener(&heard);
//   EXPECT_EQ(heard.calls, (std::vector<std::string>{"received home", "reward rewarded coins 1"}));
//
// Lines: received p, failed p: error, present p, willDismiss p, didDismiss p, leave p,
// reward p currency amount, click p, state p old->new, ready p, error code: message, start p,
// finish p completed|skipped|error.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "engine/ads/ad_plugins.h"

struct HeardAds final : sp::AdMobListener, sp::UnityAdsListener {
    std::vector<std::string> calls;

    void adViewDidReceiveAd(const std::string& p) override { calls.push_back("received " + p); }
    void adViewDidFailToReceiveAdWithError(const std::string& p, const std::string& e) override {
        calls.push_back("failed " + p + ": " + e);
    }
    void adViewWillPresentScreen(const std::string& p) override { calls.push_back("present " + p); }
    void adViewDidDismissScreen(const std::string& p) override { calls.push_back("didDismiss " + p); }
    void adViewWillDismissScreen(const std::string& p) override { calls.push_back("willDismiss " + p); }
    void adViewWillLeaveApplication(const std::string& p) override { calls.push_back("leave " + p); }
    void reward(const std::string& p, const std::string& currency, double amount) override {
        char n[32];
        std::snprintf(n, sizeof n, "%g", amount);
        calls.push_back("reward " + p + " " + currency + " " + n);
    }
    void unityAdsDidClick(const std::string& p) override { calls.push_back("click " + p); }
    void unityAdsPlacementStateChanged(const std::string& p, int from, int to) override {
        calls.push_back("state " + p + " " + std::to_string(from) + "->" + std::to_string(to));
    }
    void unityAdsReady(const std::string& p) override { calls.push_back("ready " + p); }
    void unityAdsDidError(int code, const std::string& m) override {
        calls.push_back("error " + std::to_string(code) + ": " + m);
    }
    void unityAdsDidStart(const std::string& p) override { calls.push_back("start " + p); }
    void unityAdsDidFinish(const std::string& p, sp::UnityAdsFinishState s) override {
        const char* how = s == sp::UnityAdsFinishState::Completed ? "completed"
                          : s == sp::UnityAdsFinishState::Skipped ? "skipped"
                                                                  : "error";
        calls.push_back("finish " + p + " " + how);
    }
};
