/*
 * Ties the command line, the document and the main window together. After construction the caller
 * either starts the interactive program or serves a print request; both show the frame first and
 * then load the named file or begin an empty measurement.
 */
#include "app/MCAApp.h"

#include "document/CommandIds.h"
#include "ui/PortSelectionDlg.h"

#include <QTimer>

namespace mca {

// The command line is initialised first, because ChoosePort reads it and the document may call
// that while it is being built.
CMCAApp::CMCAApp(const CServices& services, CCommandLine commandLine)
    : m_commandLine(std::move(commandLine)),
      m_doc(services, [this](CPortSelection& ports) { ChoosePort(ports); }),
      m_frame(m_doc)
{
}

void CMCAApp::ChoosePort(CPortSelection& ports) const
{
    // A print request asks nothing and leaves the selection as it is.
    if (!m_commandLine.IsPrinting())
        CPortSelectionDlg(ports).exec();
}

bool CMCAApp::InitInstance()
{
    if (!FillDocument())
        return false;
    m_frame.GetMainView().OnInitialUpdate();
    // The zero timer holds the command back until the event loop runs, so that a modal dialog does
    // not keep this method from returning.
    if (m_commandLine.simulation)
        QTimer::singleShot(0, &m_frame, [this] { m_doc.Commands().Execute(ID_SIMULATION_THREADS); });
    return true;
}

bool CMCAApp::PrintDocument()
{
    // The page shows the plot as the view does, so the window is laid out all the same.
    m_frame.setAttribute(Qt::WA_DontShowOnScreen);
    if (!FillDocument())
        return false;

    try {
        if (m_commandLine.request == CCommandLine::Request::PrintTo)
            m_frame.GetMainView().PrintTo(m_commandLine.printer, m_commandLine.port);
        else
            m_frame.GetMainView().PrintToDefaultPrinter();
    } catch (const std::exception& error) {
        m_doc.Services().prompts.ShowMessage(error.what());
        return false;
    }
    return true;
}

bool CMCAApp::FillDocument()
{
    m_frame.show();
    return m_commandLine.file.empty() ? m_doc.OnNewDocument() : m_doc.OpenDocumentFile(m_commandLine.file);
}

} // namespace mca
