#include "print/Printer.h"

#include "desktop/PainterDC.h"
#include "desktop/QtConversions.h"
#include "platform/Text.h"

#include <QLibrary>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace mca {
namespace {

// Character widths, insets and pens of the page are given in pixels of this resolution.
constexpr int kPrinterDpi = 600;

CPrintableArea MeasurePrintableArea(const QPrinter& printer)
{
    return {{printer.width(), printer.height()}, {printer.widthMM(), printer.heightMM()}};
}

bool PaintPage(QPrinter& printer, const PagePainter& paint)
{
    printer.setResolution(kPrinterDpi);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    {
        CPainterDC dc(painter);
        paint(dc, MeasurePrintableArea(printer));
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

// Qt empties the file before it paints and ignores every failed write. So it is given a scratch file, and the page
// counts as made only if that has the last line of a PDF.
void PrintIntoFile(QPrinter& printer, const PagePainter& paint)
{
    const QString target = printer.outputFileName();
    const auto restoreTarget = qScopeGuard([&] { printer.setOutputFileName(target); });

    std::string pdf;
    if (const QTemporaryDir folder; folder.isValid()) {
        printer.setOutputFileName(folder.filePath("page.pdf"));
        if (PaintPage(printer, paint))
            pdf = ReadWholeFile(ToPath(printer.outputFileName()));
    }
    if (!pdf.ends_with("%%EOF\n")) {
        throw CPrintError(Format("Cannot write %s: The page could not be prepared in %s.", qUtf8Printable(target),
                                 qUtf8Printable(QDir::tempPath())));
    }
    WriteFileAtomically(ToPath(target), pdf);
}

// Qt hands the page to CUPS and ignores the answer. Where there is no CUPS, there is no refusal either.
std::optional<std::string> LastRefusalOfCups()
{
    constexpr int kFirstErrorStatus = 0x400;
    QLibrary cups("cups", 2);
    const auto status = reinterpret_cast<int (*)()>(cups.resolve("cupsLastError"));
    const auto reason = reinterpret_cast<const char* (*)()>(cups.resolve("cupsLastErrorString"));
    if (!status || !reason || status() < kFirstErrorStatus)
        return std::nullopt;
    return reason() ? reason() : "The job was refused.";
}

void PrintOnPaper(QPrinter& printer, const PagePainter& paint)
{
    const std::optional<std::string> failure =
        PaintPage(printer, paint) ? LastRefusalOfCups() : "The printer cannot be used.";
    if (failure)
        throw CPrintError(
            Format("Cannot print on \"%s\": %s", qUtf8Printable(printer.printerName()), failure->c_str()));
}

} // namespace

bool IsPreviewing(const QPrinter& printer)
{
    return printer.paintEngine()->type() == QPaintEngine::Picture;
}

void PrintPage(QPrinter& printer, const PagePainter& paint)
{
    if (IsPreviewing(printer))
        PaintPage(printer, paint);
    else if (printer.outputFileName().isEmpty())
        PrintOnPaper(printer, paint);
    else
        PrintIntoFile(printer, paint);
}

} // namespace mca
