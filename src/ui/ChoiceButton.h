#pragma once

#include <QToolButton>

namespace mca {

// A compact push-like button that stays down. Down, it is tinted, so that the settings can be read at a glance, also
// while a run has disabled them.
class CChoiceButton final : public QToolButton
{
public:
    explicit CChoiceButton(const QString& text);

    // Keeps room for another text, so that its neighbours stay in place when the text changes.
    void ReserveText(const QString& text);

    QSize sizeHint() const override;
    // Where room is short it gives way and pushes no neighbour out of the window.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList m_texts;
};

} // namespace mca
