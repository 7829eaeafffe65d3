#pragma once

#include <hb.h>

#include <cstddef>

namespace pk {

// `size` bytes of the open `file` mapped read-only from its start, or of zeroed memory that can be
// written when `file` is -1, in a blob that unmaps them when it is let go. Null when they cannot be
// mapped.
hb_blob_t* MappedBlob(int file, size_t size);

}  // namespace pk
