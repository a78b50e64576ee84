#pragma once

#include <cstddef>

/// How often this thread has called operator new. Linking the counter replaces that operator.
std::size_t AllocationCount();
