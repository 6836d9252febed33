#include "print/MCAPrintView.h"

#include <QPrinter>

#include <stdexcept>

namespace mca {

CMCAPrintView::CMCAPrintView(CMCADoc& doc, QWidget* parent) : QWidget(parent), CView(doc.Views()), m_doc(doc) {}

CMCAPrintView::~CMCAPrintView() = default;

void CMCAPrintView::OnFilePrint() {}

void CMCAPrintView::OnFilePrintPreview() {}

void CMCAPrintView::OnFilePrintSetup() {}

void CMCAPrintView::PrintToDefaultPrinter()
{
    throw std::runtime_error("Printing is not available.");
}

void CMCAPrintView::PrintTo(const std::string&, const std::string&)
{
    PrintToDefaultPrinter();
}

} // namespace mca
