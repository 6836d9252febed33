#pragma once

#include "platform/Profile.h"

#include <QSettings>

namespace mca {

// The profile in the user's settings, a group for each section. A value is on disk when its write returns.
class CSettingsProfile final : public CProfile
{
public:
    std::optional<std::string> ReadString(const CProfileKey& key) const override;
    void WriteString(const CProfileKey& key, const std::string& value) override;
    void Exclusively(const std::function<void()>& work) override;

private:
    QSettings m_settings{"KORVEL Applications", "MCA"};
};

} // namespace mca
