/*
 * Runs the bakery over the data folder, with a hash of the baker's code folder, and prints its
 * errors and the number of sources baked. The exit code is 0 for success, 1 when anything failed
 * and 2 for a wrong number of arguments.
 */
#include <fmt/format.h>

#include <filesystem>

#include "bake/Bakery.h"
#include "bake/Files.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr,
                   "usage: vantorra-bake DATA OUTPUT CODE\n"
                   "Bakes the asset sources under DATA into OUTPUT. CODE is the folder of the baker's own code:\n"
                   "when that changes, everything is baked again.\n");
        return 2;
    }
    try {
        const bake::Bakery::Result result = bake::Bakery(argv[1], argv[2], bake::HashFolder(argv[3])).Run();
        for (const std::string& error : result.errors) fmt::print(stderr, "{}\n", error);
        if (result.baked > 0) fmt::print("Baked {} source{}\n", result.baked, result.baked == 1 ? "" : "s");
        return result.errors.empty() ? 0 : 1;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
