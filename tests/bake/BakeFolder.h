#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include "bake/Bakery.h"
#include "bake/Files.h"
#include "bake/Job.h"

/// A scratch data folder with its baked folder.
class BakeFolder : public testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(m_Root); }

    void Put(const std::string& file, std::string_view text) { bake::WriteFile(m_Root / "data" / file, text); }
    bake::Bakery::Result Bake(std::uint64_t version = 1) {
        return bake::Bakery(m_Root / "data", m_Root / "baked", version).Run();
    }
    std::string Baked(const std::string& file) const { return bake::ReadFile(m_Root / "baked" / file); }

    /// Runs one of the recipe readers on the last recipe of a source.
    template <class Make>
    auto Made(const std::string& file, std::string_view text, Make make) {
        Put(file, text);
        bake::Job job(m_Root / "data", file);
        return make(job, job.Recipes().back());
    }

    std::filesystem::path m_Root = std::filesystem::temp_directory_path() / ("bake-test-" + std::to_string(getpid()));
};
