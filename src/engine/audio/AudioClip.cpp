/*
 * Finds a sound file and works out its length from its header, and for Ogg from its last page too,
 * without decoding the sound. The length is read on first demand and then kept.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/resources/DataNode.h"

namespace engine {
namespace {

/// More than the header of either format, and more than the longest page of an Ogg file.
constexpr std::size_t kPeekSize = 1 << 16;

std::string Peek(const std::string& file, std::size_t offset) {
    std::string bytes(kPeekSize, '\0');
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset)).read(bytes.data(), kPeekSize);
    // Cuts off what was not read: a short file gives fewer bytes, and one that cannot be opened
    // gives none.
    bytes.resize(in.gcount());
    return bytes;
}

/// The little-endian number that stands `offset` bytes after a mark; 0 when it is not there.
std::uint32_t NumberAfter(std::string_view bytes, std::size_t mark, std::size_t offset) {
    if (mark == std::string_view::npos || mark + offset + 4 > bytes.size()) return 0;
    std::uint32_t number = 0;
    // Runs from the highest byte down: 44 AC 00 00 gives 0xAC44, which is 44100. The cast keeps a
    // byte above 7F from spreading its sign over the higher ones.
    for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<unsigned char>(bytes[mark + offset + i]);
    return number;
}

std::optional<float> ReadLength(const std::string& file) {
    const std::string head = Peek(file, 0);
    std::uint32_t amount = 0;
    std::uint32_t perSecond = 0;
    if (head.starts_with("RIFF")) {
        // WAV gives bytes of sound and bytes per second: 176400 at 88200 make 2 seconds.
        amount = NumberAfter(head, head.find("data"), 4);
        perSecond = NumberAfter(head, head.find("fmt "), 16);
    } else if (head.starts_with("OggS")) {
        const std::size_t size = std::filesystem::file_size(file);
        const std::string tail = Peek(file, size - std::min(size, kPeekSize));
        // The last page carries the sample position at its end, taken as the total; the rate
        // stands in the first Vorbis header.
        amount = NumberAfter(tail, tail.rfind("OggS"), 6);
        perSecond = NumberAfter(head, head.find("\x01vorbis"), 12);
    }
    if (amount == 0 || perSecond == 0) return std::nullopt;
    return static_cast<float>(amount) / static_cast<float>(perSecond);
}

}  // namespace

Ref<AudioClip> AudioClip::Load(const std::string& path) {
    for (const char* ending : {".wav", ".ogg"})
        if (const auto file = Resources::Find(path, ending)) return std::make_shared<AudioClip>(path, *file);
    return nullptr;
}

float AudioClip::Length() const {
    if (m_Length < 0.f) {
        // A failed read leaves the length negative, so a further call tries again.
        const std::optional<float> length = ReadLength(m_File);
        if (!length) throw DataError(m_File + ": this is no WAV or Ogg Vorbis sound");
        m_Length = *length;
    }
    return m_Length;
}

}  // namespace engine
