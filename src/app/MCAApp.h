#pragma once

#include "app/CommandLine.h"
#include "app/MainFrame.h"

namespace mca {

// The document and its frame, from start-up to shutdown. It must outlive the event loop.
class CMCAApp
{
public:
    // Claims a port, for which it may ask the user. The services must outlive it.
    CMCAApp(const CServices& services, CCommandLine commandLine);

    // Fills the document and shows it. False ends the program; the user has been told why.
    bool InitInstance();
    // Serves a print request in place of that, without a window. A failure has been reported.
    bool PrintDocument();

    CMCADoc& GetDocument() { return m_doc; }
    CMainFrame& GetMainFrame() { return m_frame; }

private:
    void ChoosePort(CPortSelection& ports) const;
    bool FillDocument();

    const CCommandLine m_commandLine;
    CMCADoc m_doc;
    CMainFrame m_frame;
};

} // namespace mca
