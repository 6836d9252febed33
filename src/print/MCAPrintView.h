#pragma once

#include "document/MCADoc.h"
#include "print/PrintParams.h"

#include <QWidget>

#include <memory>
#include <string>

class QPrinter;

namespace mca {

// The side of the spectrum view that prints the one-page report.
class CMCAPrintView : public QWidget, public CView
{
public:
    CMCAPrintView(CMCADoc& doc, QWidget* parent);
    ~CMCAPrintView() override;

    CMCADoc& GetDocument() const { return m_doc; }
    void OnUpdate(CView*, int, const CHintObject&) override {}

    // The commands. Each returns when its dialog has closed, and reports its own failure.
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePrintSetup();

    // These two ask nothing. They throw an exception with a text for the user when there is no such printer or the
    // page cannot be written.
    void PrintToDefaultPrinter();
    // A port that ends in ".pdf" is the file to print into, whatever the printer's name.
    void PrintTo(const std::string& printerName, const std::string& port);

protected:
    // Called at the start of every job, before the other views are asked for their part.
    virtual void FillPrintParams(CPrintParams&) {}

private:
    CMCADoc& m_doc;
    std::unique_ptr<QPrinter> m_pPrinter; // the user's choice, made when first needed
};

} // namespace mca
