#include "desktop/SettingsProfile.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace mca {
namespace {

// An instance that hangs while it holds the lock must not hang the others as well.
constexpr int kLockTimeoutMs = 5000;

QString NameOf(const CProfileKey& key)
{
    return QString("%1/%2").arg(key.section, key.name);
}

} // namespace

std::optional<std::string> CSettingsProfile::ReadString(const CProfileKey& key) const
{
    const QVariant value = m_settings.value(NameOf(key));
    if (!value.isValid())
        return std::nullopt;
    // Text with commas that was written by hand, without quotes, reads as a list.
    return value.toStringList().join(',').toStdString();
}

void CSettingsProfile::WriteString(const CProfileKey& key, const std::string& value)
{
    // Looking at the file is cheap, writing it is not; and another instance may have changed the value.
    m_settings.sync();
    if (ReadString(key) == value)
        return;
    m_settings.setValue(NameOf(key), QString::fromStdString(value));
    m_settings.sync();
}

void CSettingsProfile::Exclusively(const std::function<void()>& work)
{
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' +
                      m_settings.organizationName());
    folder.mkpath(".");
    QLockFile lock(folder.filePath(m_settings.applicationName() + ".exclusive"));
    lock.tryLock(kLockTimeoutMs);

    m_settings.sync();
    work();
}

} // namespace mca
