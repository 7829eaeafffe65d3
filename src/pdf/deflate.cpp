/*
 * Compresses the buffer with one zlib call into room that compressBound sizes, then trims the
 * result to the bytes zlib wrote.
 */
#include "pdf/deflate.h"

#include <zlib.h>

namespace pk {

std::string Deflated(const void* bytes, size_t length) {
  uLongf size = compressBound(length);
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, static_cast<const Bytef*>(bytes),
                length, Z_DEFAULT_COMPRESSION) != Z_OK)
    return {};
  out.resize(size);
  return out;
}

}  // namespace pk
