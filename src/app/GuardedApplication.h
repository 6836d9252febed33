#pragma once

#include "platform/Prompts.h"

#include <QApplication>

namespace mca {

// An exception that escapes an event handler is shown to the user and the program goes on, so that the measurement
// can still be saved.
class CGuardedApplication final : public QApplication
{
public:
    CGuardedApplication(int& argc, char** argv, CPrompts& prompts) : QApplication(argc, argv), m_prompts(prompts) {}

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            m_prompts.ShowMessageLater(error.what());
            return true;
        }
    }

private:
    CPrompts& m_prompts;
};

} // namespace mca
