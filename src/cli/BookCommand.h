#pragma once

#include <iosfwd>
#include <string>

#include "cli/CliOptions.h"

namespace pebblewalk {

// book: -o is required and --paper must name a paper the printed book knows.
std::string ValidateBook(const CliOptions& options);

// Makes the book (making/book/MakeBook.h), prints it (print/BookPdf.h) and puts the folder in
// place (cli/BookFolder.h); returns the exit status.
int RunBook(const CliOptions& options, std::ostream& out, std::ostream& err);

}  // namespace pebblewalk
