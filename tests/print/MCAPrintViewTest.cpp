/*
 * Runs print jobs through Qt and reads the resulting PDF back with command line tools. A job calls
 * FillPrintParams, which raises the job number and sends it out as cursor counts; the panel keeps
 * that readout and writes it into the print parameters when asked, so the first job prints 4711
 * and the second 4712. Dialogs are modal and block the test, so the code that operates them is
 * queued with WhenOpen before the command that opens them.
 */
#include "print/MCAPrintView.h"

#include "desktop/QtConversions.h"
#include "document/Hints.h"
#include "print/PrintTest.h"
#include "print/Printer.h"
#include "support/WaitUntil.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>

namespace mca {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

std::string Output(const char* program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A tool that is missing, hangs or fails makes the test fail here, but the output so far is
    // still returned.
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0) << program;
    return process.readAllStandardOutput().toStdString();
}

std::string TextOf(const Path& pdf)
{
    return Output("pdftotext", {"-layout", ToQString(pdf), "-"});
}

// Acts in the place of the user on the next dialog to open, and cancels it if it is then still open.
template <typename Dialog>
void WhenOpen(const std::function<void(Dialog&)>& act)
{
    // The zero timer fires once the dialog's own event loop runs, so this has to be called before
    // the dialog opens. A modal window of another type makes the cast throw.
    QTimer::singleShot(0, [act] {
        Dialog& dialog = dynamic_cast<Dialog&>(*QApplication::activeModalWidget());
        act(dialog);
        // An open dialog would keep its event loop, and with it the test, from returning.
        if (dialog.isVisible())
            dialog.reject();
    });
}

// While it lives, writing fails where a file would grow beyond a few kilobytes.
class CFullDisk
{
public:
    CFullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Just the soft limit drops; with the hard one kept, the destructor may raise it again.
        const rlimit limit{4096, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~CFullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_before{};
    // Ignored, the signal no longer ends the process and the write reports an error instead. As a
    // member initializer this runs before the constructor sets the limit, and the destructor
    // undoes both in reverse.
    void (*m_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

// Counts its jobs, and like the spectrum view brings the cursor readout up to date for each.
struct CCountingView final : CMCAPrintView
{
    using CMCAPrintView::CMCAPrintView;

    int jobs = 0;

    void FillPrintParams(CPrintParams&) override
    {
        CBottomValues readout{.m_nCounts = 4710 + ++jobs};
        GetDocument().UpdateAllViews(GetDocument().FindPreviewView(), HINT_CURSOR_VALUES, &readout);
    }
};

struct CFakePanel final : CView
{
    using CView::CView;

    CBottomValues readout;

    void OnUpdate(CView*, int hint, const CHintObject& object) override
    {
        if (hint == HINT_CURSOR_VALUES)
            readout = object.As<CBottomValues>();
        if (hint == HINT_PRINT_PARAMS)
            object.As<CPrintParams>().m_strCursorCounts = std::to_string(readout.m_nCounts);
    }
};

struct Printing : CPrintTest
{
    CCountingView view{doc, nullptr};
    CFakePanel panel{doc.Views()};
    const Path pdf = folder / "report.pdf";

    void AcceptPrintDialog(const Path& file)
    {
        WhenOpen<QPrintDialog>([file](QPrintDialog& dialog) {
            dialog.printer()->setOutputFileName(ToQString(file));
            // The qualified call skips QPrintDialog's own accept and simply closes the dialog with
            // the file name just set.
            dialog.QDialog::accept();
        });
    }
};

TEST_F(Printing, APdfPortGetsOnePageOfRealTextAndVectorLines)
{
    view.PrintTo("any name", pdf.string());

    EXPECT_THAT(TextOf(pdf), AllOf(HasSubstr("03/03/2010 14:05:09"), HasSubstr("Hardware setup and control:"),
                                   HasSubstr("Pile-up deadtime enable:"), HasSubstr("4711"), Not(HasSubstr("…"))));
    EXPECT_THAT(Output("pdfinfo", {ToQString(pdf)}), testing::ContainsRegex("Pages: +1\n"));
    EXPECT_THAT(ReadWholeFile(pdf), Not(HasSubstr("/Image\n")));
    // A4 is 210 mm wide, about 4960 pixels at 600 dpi, but only 2480 at 300.
    EXPECT_GT(profile.ReadInt({"Printing", "PageWidth"}), 4700) << "600 dpi";
    EXPECT_FALSE(frame.printing);
    EXPECT_THAT(prompts.messages, IsEmpty());
}

TEST_F(Printing, APageThatCannotBeDeliveredIsAFailureAndKeepsThePreviousFile)
{
    EXPECT_THAT([&] { view.PrintTo("Nowhere", "LPT1:"); }, ThrowsMessage<CPrintError>(HasSubstr("\"Nowhere\"")));

    const std::string lost = (folder / "missing" / "report.pdf").string();
    EXPECT_THAT([&] { view.PrintTo("PDF", lost); }, ThrowsMessage<CFileError>(HasSubstr(lost)));

    WriteFileAtomically(pdf, "previous");
    EXPECT_THAT(
        [&] {
            // The limit holds for the whole process, so it lives only inside this lambda and is
            // lifted, also by the exception, before the file is read back.
            const CFullDisk full;
            view.PrintTo("PDF", pdf.string());
        },
        ThrowsMessage<CPrintError>(HasSubstr(pdf.string())));
    EXPECT_EQ(ReadWholeFile(pdf), "previous");
    EXPECT_FALSE(frame.printing);
}

TEST_F(Printing, ACancelledDialogStartsNoJob)
{
    WhenOpen<QPrintDialog>([](QPrintDialog&) {});
    view.OnFilePrint();

    EXPECT_EQ(view.jobs, 0);
    EXPECT_FALSE(profile.ReadString({"Printing", "PageWidth"}));
}

TEST_F(Printing, ThePrintCommandShowsItsFailure)
{
    AcceptPrintDialog(folder / "missing" / "report.pdf");
    view.OnFilePrint();

    // PrintTo throws its failure, while the menu command turns it into a message.
    EXPECT_THAT(prompts.messages, ElementsAre(HasSubstr("Cannot write")));
}

TEST_F(Printing, ThePreviewKeepsItsPageThroughAHintAndBuildsItAnewForOtherPaper)
{
    WhenOpen<QPrintPreviewDialog>([&](QPrintPreviewDialog& dialog) {
        EXPECT_TRUE(frame.printing);
        EXPECT_EQ(doc.FindPreviewView(), dynamic_cast<CView*>(&dialog));

        int paints = 0;
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&] { ++paints; });
        doc.UpdateAllViews(nullptr, HINT_ROI_VALUES);
        // The repaint may come only with later events, so they are pumped until it does. The job
        // count stays at 1 because the page is kept.
        EXPECT_TRUE(WaitUntil([&] { return QApplication::processEvents(), paints == 1; }));
        EXPECT_EQ(view.jobs, 1);

        dialog.findChild<QPrintPreviewWidget*>()->setLandscapeOrientation();
        EXPECT_EQ(view.jobs, 2);
        EXPECT_GT(profile.ReadInt({"Printing", "PageWidth"}), profile.ReadInt({"Printing", "PageHeight"}));
        EXPECT_TRUE(frame.printing);
    });
    view.OnFilePrintPreview();

    EXPECT_FALSE(frame.printing);
    EXPECT_EQ(doc.FindPreviewView(), nullptr);
}

TEST_F(Printing, PrintingFromThePreviewIsAJobOfItsOwnWithItsOwnDate)
{
    WhenOpen<QPrintPreviewDialog>([&](QPrintPreviewDialog& dialog) {
        clock.Advance(60'000);
        dialog.printer()->setOutputFileName(ToQString(pdf));
        dialog.findChild<QPrintPreviewWidget*>()->print();
    });
    view.OnFilePrintPreview();

    // The preview was the first job at 14:05:09; a minute later its print command runs a second
    // one.
    EXPECT_THAT(TextOf(pdf), AllOf(HasSubstr("03/03/2010 14:06:09"), HasSubstr("4712")));
    EXPECT_FALSE(frame.printing);
}

} // namespace
} // namespace mca
