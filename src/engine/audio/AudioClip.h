#pragma once

#include <memory>
#include <string>

#include "engine/resources/Resources.h"

namespace engine {

/// A sound or a piece of music, from a WAV or Ogg file. It is decoded when it is first played.
class AudioClip {
public:
    AudioClip(std::string path, std::string file) : m_Path(std::move(path)), m_File(std::move(file)) {}
    static Ref<AudioClip> Load(const std::string& path);

    /// The resource path.
    const std::string& Path() const { return m_Path; }
    const std::string& File() const { return m_File; }
    /// In seconds, from the file's header. A malformed file is a DataError.
    float Length() const;

private:
    std::string m_Path;
    std::string m_File;
    mutable float m_Length = -1.f;
};

}  // namespace engine
