#include <cstdlib>

#include "engine/platform/Log.h"
#include "support/Readers.h"

/// libFuzzer's entry. VANTORRA_READER names the reader; tests/fuzz/run sets it.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static const Reader& reader = Readers().at(std::getenv("VANTORRA_READER"));
    // Never destroyed: libFuzzer leaves through exit(), which ends the game's statics in any order.
    static drive::Session& game = *new drive::Session(ReaderOptions());
    engine::Log::SetLevel(engine::Log::Level::Error);
    reader(game, std::string(data, size));
    if (game.LoggedErrors() > 0) std::abort();
    return 0;
}
