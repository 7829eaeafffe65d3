#include "platform/typesetting/vertical_forms.h"

#include <hb-ot.h>

#include <cstdint>
#include <cstring>

namespace pk {

bool HasVerticalForms(hb_face_t* face) {
  // Read from the substitution table's list of features itself: HarfBuzz's layout calls first
  // make every lookup of the table ready, a millisecond for a Japanese face.
  hb_blob_t* table = hb_face_reference_table(face, HB_OT_TAG_GSUB);
  unsigned length = 0;
  const auto* bytes = reinterpret_cast<const uint8_t*>(hb_blob_get_data(table, &length));
  const auto u16 = [&](size_t at) -> size_t {
    return at + 2 <= length ? size_t(bytes[at]) << 8 | bytes[at + 1] : 0;
  };
  // A table of a version other than 1.x is none that HarfBuzz reads.
  const size_t features = u16(0) == 1 ? u16(6) : 0;
  bool vertical = false;
  for (size_t n = 0, count = features ? u16(features) : 0; n < count && !vertical; ++n) {
    const size_t record = features + 2 + 6 * n;
    vertical = record + 4 <= length && std::memcmp(bytes + record, "vert", 4) == 0;
  }
  hb_blob_destroy(table);
  return vertical;
}

}  // namespace pk
