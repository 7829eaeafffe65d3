#pragma once

#include "core/book/address_book.h"
#include "core/contacts/imported_contact.h"

namespace pk {

// An imported contact as the address book keeps it: the address the window prints, the reading,
// company, department, telephone, mail and memo in the book's own fields, and what the book has
// no field for (the title, the joint names after the first) in lines of its own, so that an
// export gives them back. Line breaks inside a value become blanks; "なし" as an honorific is
// none.
BookRecord BookRecordFromContact(const ImportedContact& contact);

// The contact a record describes, for export: importing it again gives the same record.
ImportedContact ContactFromBookRecord(const BookRecord& record);

}  // namespace pk
