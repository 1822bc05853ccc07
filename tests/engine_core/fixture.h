// A fresh engine per test, stepped on the virtual clock at 60 frames per second.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/sprite.h"

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60;

    void SetUp() override {
        scene = sp::Scene::create();
        engine.director().runWithScene(scene);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.director().step(kDt);
    }
    // Steps until `seconds` of game time have passed since the test started.
    void until(double seconds) {
        while (engine.director().time() + 1e-9 < seconds) engine.director().step(kDt);
    }
    int frameNow() { return static_cast<int>(engine.director().frameCount()); }
    // A node with a content size, so it can be hit and seen without a texture.
    sp::Node* box(float w, float h, sp::Vec2 pos, sp::Node* parent = nullptr) {
        sp::Node* n = sp::Node::create();
        n->setContentSize({w, h});
        n->setAnchorPoint({0.5f, 0.5f});
        n->setPosition(pos);
        (parent ? parent : scene)->addChild(n);
        return n;
    }

    sp::Engine engine;
    sp::Scene* scene = nullptr;
};
