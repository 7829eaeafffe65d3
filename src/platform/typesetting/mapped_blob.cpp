/*
 * Wraps an mmap of a file, or of anonymous memory, in a HarfBuzz blob whose destroy callback,
 * Unmap, releases the mapping with the address and size recorded when it was made.
 */
#include "platform/typesetting/mapped_blob.h"

#include <sys/mman.h>

namespace pk {
namespace {

// Holds what munmap needs, since the blob's destroy callback receives only one pointer.
struct Mapping {
  void* bytes;
  size_t size;
};

void Unmap(void* mapping) {
  munmap(static_cast<Mapping*>(mapping)->bytes, static_cast<Mapping*>(mapping)->size);
  delete static_cast<Mapping*>(mapping);
}

}  // namespace

hb_blob_t* MappedBlob(int file, size_t size) {
  // mmap refuses a zero length, so an empty request returns null without trying.
  if (size == 0) return nullptr;
  // Memory pages are allocated only as they are first touched.
  void* bytes =
      file < 0 ? mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
               : mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
  if (bytes == MAP_FAILED) return nullptr;
  // Anonymous memory was mapped writable, so its blob is made writable; a file's blob stays
  // read-only until HarfBuzz asks for a copy.
  return hb_blob_create(
      static_cast<const char*>(bytes), unsigned(size),
      file < 0 ? HB_MEMORY_MODE_WRITABLE : HB_MEMORY_MODE_READONLY_MAY_MAKE_WRITABLE,
      new Mapping{bytes, size}, Unmap);
}

}  // namespace pk
