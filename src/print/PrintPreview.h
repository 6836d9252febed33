#pragma once

#include "platform/View.h"

#include <QPrintPreviewDialog>
#include <QTimer>

namespace mca {

// The preview window. While it exists it is a view of the document, and asks for the page again after a hint.
class CPrintPreview final : public QPrintPreviewDialog, public CView
{
public:
    CPrintPreview(ViewList& views, QPrinter& printer, QWidget* parent);

    void OnUpdate(CView* sender, int hint, const CHintObject& object) override;
    bool IsPrintPreview() const override { return true; }

private:
    QTimer m_refresh; // waits until the document has finished the change that it hints at
};

} // namespace mca
