#pragma once

#include <algorithm>
#include <set>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

/// The loudspeaker of a test: it writes down what was started.
class RecordingOutput : public AudioOutput {
public:
    struct Sound {
        std::string_view path;
        float volume;
        bool loop;
    };

    void Start(int, const AudioClip& clip, float volume, bool loop) override {
        m_Played.push_back({*m_Paths.insert(clip.Path()).first, volume, loop});
    }

    const std::vector<Sound>& Played() const { return m_Played; }
    int Count(std::string_view path) const {
        return static_cast<int>(std::ranges::count(m_Played, path, &Sound::path));
    }
    void Clear() { m_Played.clear(); }

private:
    std::set<std::string> m_Paths;  ///< So that a sound heard before costs no allocation, as in the game.
    std::vector<Sound> m_Played;
};

}  // namespace engine
