/*
 * Shows the preview and repaints it after a document hint, through a single-shot timer that fires
 * from the event loop, so that several hints in a row cause one repaint.
 */
#include "print/PrintPreview.h"

#include "document/Hints.h"

#include <QPrintPreviewWidget>

namespace mca {

CPrintPreview::CPrintPreview(ViewList& views, QPrinter& printer, QWidget* parent)
    : QPrintPreviewDialog(&printer, parent), CView(views)
{
    resize(parent->window()->size());
    m_refresh.setSingleShot(true);
    connect(&m_refresh, &QTimer::timeout, findChild<QPrintPreviewWidget*>(), &QPrintPreviewWidget::updatePreview);
}

void CPrintPreview::OnUpdate(CView*, int hint, const CHintObject&)
{
    // Building the page sends this hint itself, and answering it would only paint the same page
    // again.
    if (hint != HINT_PRINT_PARAMS)
        m_refresh.start();
}

} // namespace mca
