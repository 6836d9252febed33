/*
 * Runs the print commands and owns the job that they share. Printing to paper builds the
 * parameters and the page tree, draws once and discards both; the preview builds them on its first
 * paint and reuses them until the printable area changes. Building has a fixed order: measure the
 * paper, let the derived view and then the other views fill in the parameters, set the document,
 * and construct the tree from all this. Commands with a dialog show a failure as a message, while
 * the direct ones let the exception through.
 */
#include "print/MCAPrintView.h"

#include "document/Hints.h"
#include "platform/Text.h"
#include "print/PrintFrame.h"
#include "print/PrintPreview.h"
#include "print/Printer.h"

#include <QInputDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>

namespace mca {
namespace {

// Qt's page setup offers paper and orientation, but no choice of printer. Cancel gives false.
bool ChooseAmongPrinters(QPrinter& printer, QWidget* parent)
{
    const QStringList names = QPrinterInfo::availablePrinterNames();
    // With fewer than two printers there is nothing to choose, and true lets the page setup open
    // all the same.
    if (names.size() < 2)
        return true;

    bool accepted = false;
    // indexOf gives -1 for a printer that is not in the list, and the first entry is then
    // preselected.
    const int current = std::max(static_cast<int>(names.indexOf(printer.printerName())), 0);
    const QString name = QInputDialog::getItem(parent, "Print Setup", "Printer:", names, current, false, &accepted);
    if (accepted) {
        // With a file name set, Qt would go on printing into that file instead of the chosen
        // printer.
        printer.setOutputFileName({});
        printer.setPrinterName(name);
    }
    return accepted;
}

} // namespace

CMCAPrintView::CMCAPrintView(CMCADoc& doc, QWidget* parent) : QWidget(parent), CView(doc.Views()), m_doc(doc) {}

CMCAPrintView::~CMCAPrintView() = default;

void CMCAPrintView::OnFilePrint()
{
    QPrintDialog dialog(&ChosenPrinter(), this);
    dialog.setOption(QPrintDialog::PrintPageRange, false);
    if (dialog.exec() == QDialog::Accepted)
        ShowFailureOf([&] { Print(*dialog.printer()); });
}

void CMCAPrintView::OnFilePrintPreview()
{
    CPrintPreview preview(m_doc.Views(), ChosenPrinter(), this);
    connect(&preview, &CPrintPreview::paintRequested, this, [this](QPrinter* printer) {
        // The dialog emits this signal for its pages on screen and also for its own print button.
        // Only the former may keep the job; the latter ends it, and the next preview paint builds
        // a new one.
        ShowFailureOf([&] { IsPreviewing(*printer) ? Preview(*printer) : Print(*printer); });
    });
    preview.exec();
    // The last preview job is still alive here, and the page tree would keep the document's frame
    // in its printing state.
    OnEndPrinting();
}

void CMCAPrintView::OnFilePrintSetup()
{
    if (ChooseAmongPrinters(ChosenPrinter(), this))
        QPageSetupDialog(&ChosenPrinter(), this).exec();
}

void CMCAPrintView::PrintToDefaultPrinter()
{
    const QString name = QPrinterInfo::defaultPrinterName();
    if (name.isEmpty())
        throw CPrintError("There is no default printer.");
    PrintTo(name.toStdString(), "");
}

void CMCAPrintView::PrintTo(const std::string& printerName, const std::string& port)
{
    QPrinter printer;
    if (const QString file = QString::fromStdString(port); file.endsWith(".pdf", Qt::CaseInsensitive)) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    } else if (const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(printerName));
               !info.isNull()) {
        printer.setPrinterName(info.printerName());
    } else {
        throw CPrintError(Format("There is no printer named \"%s\".", printerName.c_str()));
    }
    printer.setDocName(QString::fromStdString(m_doc.GetTitle()));
    Print(printer);
}

QPrinter& CMCAPrintView::ChosenPrinter()
{
    // One printer serves the print, preview and setup commands, so settings made in one dialog
    // carry over to the next. The title can change in between and is therefore set on each call.
    if (!m_pPrinter)
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_pPrinter->setDocName(QString::fromStdString(m_doc.GetTitle()));
    return *m_pPrinter;
}

void CMCAPrintView::Print(QPrinter& printer)
{
    // Runs on an exception as well, so a failed print leaves no job behind.
    const auto endJob = qScopeGuard([this] { OnEndPrinting(); });
    PrintPage(printer, [this](CDC& dc, const CPrintableArea& area) {
        OnBeginPrinting(dc, area);
        m_pPrintFrame->Draw(dc);
    });
}

// The preview keeps its job, and with it the tables and the date, until the paper changes.
void CMCAPrintView::Preview(QPrinter& printer)
{
    PrintPage(printer, [this](CDC& dc, const CPrintableArea& area) {
        // A build that failed half-way leaves parameters but no frame, and the missing frame makes
        // the next paint start over.
        if (!m_pPrintFrame || m_pPrintParams->m_area != area)
            OnBeginPrinting(dc, area);
        m_pPrintFrame->Draw(dc);
    });
}

void CMCAPrintView::ShowFailureOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        m_doc.Services().prompts.ShowMessage(error.what());
    }
}

void CMCAPrintView::OnBeginPrinting(CDC& dc, const CPrintableArea& area)
{
    OnEndPrinting(); // the preview's job, when it prints or its paper has changed

    m_pPrintParams = std::make_unique<CPrintParams>();
    CPrintParams& params = *m_pPrintParams;
    params.SetupFromDC(dc, area, m_doc.Services().profile);
    FillPrintParams(params);
    m_doc.UpdateAllViews(this, HINT_PRINT_PARAMS, &params);
    params.m_pDoc = &m_doc;

    m_pPrintFrame = std::make_unique<CPrintFrame>(params);
    // The DC belongs to the current paint call, but in a preview the parameters outlive that call,
    // so the pointer must not stay.
    params.m_pDC = nullptr;
}

void CMCAPrintView::OnEndPrinting()
{
    // The frame goes first: it holds a reference to the parameters, and its destructor still
    // reaches the document through them.
    m_pPrintFrame.reset();
    m_pPrintParams.reset();
}

} // namespace mca
