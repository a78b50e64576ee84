/*
 * Makes a uniquely named folder under the system's temporary path and removes it with all its
 * contents on destruction.
 */
#include "drive/TemporaryFolder.h"

#include <cstdlib>

namespace drive {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "vantorra-XXXXXX";
    // mkdtemp writes the final name over the X's in place, so name is the real path only
    // afterwards.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    m_Path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal is ignored.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

}  // namespace drive
