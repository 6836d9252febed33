/*
 * Shows the cursor's position, the counts and the spectrum number in a three-row grid, with two
 * arrow buttons beside the position. Values arrive through ShowCursorValues, which takes the axis
 * label and the position text from the document's spectrum. The arrows do not change the labels
 * themselves: they send a hint to the document's views. For printing, CopyTextsTo hands over the
 * texts as they stand in the labels.
 */
#include "ui/CursorReadout.h"

#include "document/MCADoc.h"
#include "print/PrintParams.h"
#include "ui/Controls.h"

#include <QToolButton>

namespace mca {
namespace {

constexpr QSize kArrowSize(16, 18);

// Its width does not follow its text, so that nothing moves when the text changes.
QLabel* MakeSteadyLabel(int id, Qt::Alignment side)
{
    QLabel* label = MakePlainLabel(id);
    label->setAlignment(side | Qt::AlignVCenter);
    // Ignored leaves the text's width out of the layout, so the column needs the minimum width
    // that the constructor sets.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

} // namespace

CCursorReadout::CCursorReadout(CMCADoc& doc)
    : m_doc(doc),
      m_axisLabel(MakeSteadyLabel(IDC_CURSOR_LABEL, Qt::AlignLeft)),
      m_position(MakeSteadyLabel(IDC_CURSOR_POSITION, Qt::AlignRight)),
      m_counts(MakeSteadyLabel(IDC_CURSOR_COUNTS, Qt::AlignRight)),
      m_spectrum(MakeSteadyLabel(IDC_CURSOR_SPECTRUM, Qt::AlignRight))
{
    LimitFontSize(*this, kPanelFontSize);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    grid->addWidget(m_axisLabel, 0, 0);
    grid->addWidget(m_position, 0, 1);
    grid->addWidget(CreateArrows(), 0, 2);
    grid->addWidget(new QLabel("Counts:"), 1, 0);
    grid->addWidget(m_counts, 1, 1);
    grid->addWidget(new QLabel("Spectrum:"), 2, 0);
    grid->addWidget(m_spectrum, 2, 1);
    // Measured after LimitFontSize, so that it fits the font in use.
    grid->setColumnMinimumWidth(1, TextWidth(*this, "100000 of 100000"));
    grid->setColumnStretch(1, 1);
    for (int row = 0; row < grid->rowCount(); ++row)
        grid->setRowStretch(row, 1);
    // Fills the labels from default values until the first real ones come.
    ShowCursorValues({});
}

QWidget* CCursorReadout::CreateArrows()
{
    auto* arrows = MakeControl<QWidget>(IDC_CURSOR_STEP);
    auto* row = new QHBoxLayout(arrows);
    row->setContentsMargins({});
    row->setSpacing(0);
    for (const Hint hint : {HINT_CURSOR_LEFT, HINT_CURSOR_RIGHT}) {
        auto* arrow = new QToolButton;
        arrow->setArrowType(hint == HINT_CURSOR_LEFT ? Qt::LeftArrow : Qt::RightArrow);
        arrow->setFixedSize(kArrowSize);
        // Holding the button down repeats the click, and so the hint.
        arrow->setAutoRepeat(true);
        // A click leaves the keyboard focus where it was.
        arrow->setFocusPolicy(Qt::NoFocus);
        connect(arrow, &QToolButton::clicked, this, [this, hint] { m_doc.UpdateAllViews(nullptr, hint); });
        row->addWidget(arrow);
    }
    return arrows;
}

void CCursorReadout::ShowCursorValues(const CBottomValues& values)
{
    m_axisLabel->setText(QString::fromStdString(m_doc.m_spectrum.GetAxisLabel()));
    m_position->setText(QString::fromStdString(m_doc.m_spectrum.FormatChannel(values.m_nChannel, false)));
    m_counts->setNum(values.m_nCounts);
    // Spectra count from 0 inside and from 1 on screen: index 2 of 5 reads "3 of 5". Without a
    // series it reads "1 of 1".
    m_spectrum->setText(values.m_nSpectra > 0 ? QString("%1 of %2").arg(values.m_nSpectrum + 1).arg(values.m_nSpectra)
                                              : "1 of 1");
}

void CCursorReadout::CopyTextsTo(CPrintParams& params) const
{
    params.m_strCursorLabel = m_axisLabel->text().toStdString();
    params.m_strCursorPos = m_position->text().toStdString();
    params.m_strCursorCounts = m_counts->text().toStdString();
}

} // namespace mca
