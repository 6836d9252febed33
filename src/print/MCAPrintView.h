#pragma once

#include "document/MCADoc.h"
#include "print/PrintParams.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QPrinter;

namespace mca {

class CPrintFrame;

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
    QPrinter& ChosenPrinter();
    void Print(QPrinter& printer);
    void Preview(QPrinter& printer);
    void ShowFailureOf(const std::function<void()>& work);

    // A job lasts from the one to the other.
    void OnBeginPrinting(CDC& dc, const CPrintableArea& area);
    void OnEndPrinting();

    CMCADoc& m_doc;
    std::unique_ptr<QPrinter> m_pPrinter; // made when first needed, since looking for printers can be slow
    std::unique_ptr<CPrintParams> m_pPrintParams;
    std::unique_ptr<CPrintFrame> m_pPrintFrame;
};

} // namespace mca
