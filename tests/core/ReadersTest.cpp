/*
 * Feeds each stored input file to the reader whose name its folder bears, and expects no logged
 * error after any of them.
 */
#include "support/Readers.h"

#include <fstream>
#include <sstream>

#include "engine/resources/Resources.h"
#include "support/GameTest.h"

namespace {

class AnyInput : public GameTest {
protected:
    AnyInput() : GameTest(ReaderOptions()) {}
};

// It is the sanitizers that see most of what can go wrong here.
TEST_F(AnyInput, WhatTheFuzzerStartsFromOrOnceFailedOnIsReadWithoutAnError) {
    const auto cases = std::filesystem::path(engine::Resources::ProgramFolder()) / "test-data/Fuzz";
    for (const auto& [name, reader] : Readers()) {
        // The iterator throws if the folder does not exist, so a reader without its own folder of
        // cases fails the test.
        for (const auto& file : std::filesystem::directory_iterator(cases / name)) {
            std::ostringstream input;
            input << std::ifstream(file.path()).rdbuf();
            reader(*this, input.str());
            EXPECT_EQ(LoggedErrors(), 0) << file;
        }
    }
}

}  // namespace
