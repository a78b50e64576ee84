#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "engine/input/InputState.h"
#include "engine/platform/Log.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Graphics.h"
#include "engine/resources/DataNode.h"
#include "engine/scene/World.h"

/// A world with input and graphics. A context is made only for a test that takes a picture.
class DrawingTest : public testing::Test {
protected:
    ~DrawingTest() override { EXPECT_EQ(engine::Log::ErrorCount(), m_EarlierErrors); }

    engine::Object& Build(std::string_view yaml) { return m_World.Build(engine::DataNode::Parse(yaml, "test")); }

    void RunFrames(int count = 1) {
        for (int frame = 0; frame < count; ++frame) {
            m_Input.BeginFrame();
            m_World.RunFrame(1, {.draw = [this] { m_Graphics.DrawFrame(); }});
        }
    }

    engine::Image TakePicture(engine::PixelSize size = {320, 180}) {
        if (!m_Context) m_Context.emplace();
        m_Graphics.AttachContext();
        m_Graphics.Redraw(size);
        return m_Graphics.ReadFrame();
    }

    /// Draws at least once, and on until nothing is left to make ahead; each frame's picture goes to `look`. A picture
    /// is read on a thread of its own, which a busy machine may keep waiting for many frames. Gives what they made, and
    /// puts into `ahead` the part of it that was made ahead.
    std::vector<std::string> DrawWhileReadingAhead(const std::function<void(const engine::Image&)>& look = {},
                                                   std::vector<std::string>* ahead = nullptr) {
        constexpr int kMostFrames = 20000;
        std::vector<std::string> made;
        int frames = 0;
        do {
            const engine::Image picture = TakePicture();
            if (look) look(picture);
            const engine::DrawStatistics frame = m_Graphics.Statistics();
            made.insert(made.end(), frame.made.begin(), frame.made.end());
            if (ahead) ahead->insert(ahead->end(), frame.madeAhead.begin(), frame.madeAhead.end());
        } while (m_Graphics.IsReadingAhead() && ++frames < kMostFrames);
        EXPECT_FALSE(m_Graphics.IsReadingAhead()) << "after " << frames << " frames";
        return made;
    }

    int m_EarlierErrors = engine::Log::ErrorCount();
    std::optional<engine::OffscreenContext> m_Context;
    engine::InputState m_Input;
    engine::Graphics m_Graphics;
    engine::World m_World;
};

MATCHER_P3(IsNear, x, y, z, "") {
    *result_listener << "it is " << arg.x << ", " << arg.y << ", " << arg.z;
    return engine::Distance(arg, engine::Vec3(x, y, z)) < 0.002f;
}

MATCHER_P3(IsColor, r, g, b, "") {
    *result_listener << "it is " << arg.r << ", " << arg.g << ", " << arg.b;
    return engine::Distance(engine::Vec3(arg.r, arg.g, arg.b), engine::Vec3(r, g, b)) < 0.02f;
}
