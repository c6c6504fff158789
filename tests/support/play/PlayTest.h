#pragma once

#include <gmock/gmock.h>

#include <source_location>

#include "engine/scene/Scene.h"
#include "playtest/Harness.h"

/// A test on the whole client and the local server, for what a journey cannot say. See docs/testing.md.
class PlayTest : public testing::Test {
protected:
    explicit PlayTest(playtest::Options options = {}) : harness(std::move(options)) {}

    /// Runs lines of a script. One that fails ends the test with the usual report.
    void play(std::string_view script, std::source_location caller = std::source_location::current());

    /// Waits for the target, which must be a `Widget`.
    template <class Widget = engine::Node>
    Widget& widget(std::string_view target) {
        return dynamic_cast<Widget&>(harness.waitFor(playtest::Target(target)));
    }

    /// Fails the test for errors and missing things that no line has reported yet.
    void TearDown() override { harness.console().throwFaults(); }

    playtest::Harness harness;
};

/// A test of the whole client on a screen 640 points wide and as high as the test's parameter, for what a layout does
/// at every height.
class HeightPlayTest : public PlayTest, public testing::WithParamInterface<float> {
protected:
    HeightPlayTest() : PlayTest({.size = {640, GetParam()}}) {}
};
