#pragma once

#include <functional>
#include <map>
#include <string>

#include "drive/Session.h"

/// Everything that reads text from outside the game, each as one function that must survive any input. The fuzzer
/// drives them, and a test replays the inputs in tests/data/Fuzz/<name>.
using Reader = std::function<void(drive::Session& game, const std::string& input)>;

const std::map<std::string, Reader>& Readers();
/// Of the session that a reader is given.
drive::SessionOptions ReaderOptions();
