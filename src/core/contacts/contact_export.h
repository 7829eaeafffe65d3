#pragma once

#include <string>
#include <vector>

#include "core/contacts/imported_contact.h"

namespace pk {

// The contacts as Google Contacts' CSV of the newer header generation, UTF-8 with a byte-order
// mark and CR LF, with the honorific and the joint names in columns of their own, so that a
// list written here comes back the same through the importer.
std::string WriteGoogleCsv(const std::vector<ImportedContact>& contacts);

}  // namespace pk
