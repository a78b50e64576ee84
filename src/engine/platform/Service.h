#pragma once

#include <stdexcept>

namespace engine {

/// A part of the engine of which there is one at a time, and which plain functions reach through Current().
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return mCurrent != nullptr; }
    static T& Current() {
        if (!mCurrent) throw std::logic_error("the engine is not running");
        return static_cast<T&>(*mCurrent);
    }

protected:
    Service() {
        if (mCurrent) throw std::logic_error("the engine is running already");
        mCurrent = this;
    }
    ~Service() { mCurrent = nullptr; }

private:
    static inline Service* mCurrent = nullptr;
};

/// The machine does not let the game run. The message is one line for the player.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
