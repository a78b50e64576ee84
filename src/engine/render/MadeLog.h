#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What the drawing thread makes while a context is attached: a picture decoded or uploaded, a program linked, a mesh's
/// buffers made. Each is a stall that a player may feel when it falls in a frame of play, so it is noted by name, as
/// "picture Medal". Work of other threads is not noted; a picture decoded there is noted when it is uploaded.
class MadeLog {
public:
    /// From now on, the calling thread is the drawing thread, and what it makes is noted.
    static void Start();
    /// Notes nothing more, and forgets what it holds.
    static void Stop();
    /// On the drawing thread, while started; otherwise it does nothing.
    static void Note(std::string_view kind, std::string_view name);
    /// What was noted since the last call, in order.
    static std::vector<std::string> Take();
    /// The part of it that was made ahead, within the read-ahead's budget, rather than for what a frame drew.
    static std::vector<std::string> TakeAhead();

    /// While one lives, what the drawing thread makes is made ahead.
    class Ahead {
    public:
        Ahead();
        ~Ahead();
        Ahead(const Ahead&) = delete;
        Ahead& operator=(const Ahead&) = delete;
    };
};

}  // namespace engine
