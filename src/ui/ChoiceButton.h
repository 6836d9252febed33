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

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace mca
