#pragma once

#include "print/PrintParams.h"

#include <functional>
#include <stdexcept>

class QPrinter;

// Getting one page to a printer, into a PDF file or into a preview.

namespace mca {

// The text is meant for the user.
class CPrintError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

using PagePainter = std::function<void(CDC&, const CPrintableArea&)>;

// Whether the printer is lent to a preview, which keeps what is printed on it.
bool IsPreviewing(const QPrinter& printer);

// Prints at 600 dpi. A file is replaced only by a complete page. Throws CPrintError or CFileError.
void PrintPage(QPrinter& printer, const PagePainter& paint);

} // namespace mca
