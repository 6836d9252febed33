#pragma once

#include "document/Hints.h"

#include <QWidget>

class QLabel;

namespace mca {

class CMCADoc;
struct CPrintParams;

// Where the cursor stands, the counts there and which spectrum of a series is shown, with two arrows that move it.
class CCursorReadout final : public QWidget
{
public:
    explicit CCursorReadout(CMCADoc& doc);

    void ShowCursorValues(const CBottomValues& values);
    void CopyTextsTo(CPrintParams& params) const;

private:
    QWidget* CreateArrows();

    CMCADoc& m_doc;
    QLabel* const m_axisLabel;
    QLabel* const m_position;
    QLabel* const m_counts;
    QLabel* const m_spectrum;
};

} // namespace mca
