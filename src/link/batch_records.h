#pragma once

#include <QString>
#include <filesystem>

#include "core/address_book.h"

namespace pk {

class Form1;

// A folder or file of the window's text as the file system names it.
inline std::filesystem::path ToPath(const QString& path) {
  return std::filesystem::path(path.toStdString());
}

// Puts an address-book record into the addressee fields and honorifics of the window.
void PutAddressRecord(Form1& form, const AddressRecord& record);

}  // namespace pk
