/*
 * Keeps named string and integer values in an INI file through QSettings, grouped under
 * slash-separated key paths. OpenKey makes a key current, and value names are then taken relative
 * to it. A key opened with canCreate counts as existing while it is remembered as the one just
 * created, even before any value is written under it. Each write and delete is synced to disk at
 * once.
 */
#include "platform/vcl/settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "platform/vcl/qtglue.h"

namespace vcl {

namespace {
// Example: "\\eudc\\932\\" becomes "eudc/932": backslashes turn into slashes, and leading and
// trailing slashes are removed.
std::string Normal(std::string key)
{
    for (char& c : key) {
        if (c == '\\') c = '/';
    }
    while (!key.empty() && key.front() == '/') key.erase(key.begin());
    while (!key.empty() && key.back() == '/') key.pop_back();
    return key;
}
}  // namespace

TSettingsStore::TSettingsStore(const std::string& fileName)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/TEV64";
    // The folder is made first so that QSettings can write the file into it.
    QDir().mkpath(base);
    s_ = std::make_unique<QSettings>(base + "/" + Q(fileName), QSettings::IniFormat);
}

TSettingsStore::~TSettingsStore() { s_->sync(); }

std::string TSettingsStore::FileName() const { return S(s_->fileName()); }

std::string TSettingsStore::Full(const std::string& name) const
{
    return current_.empty() ? name : current_ + "/" + name;
}

bool TSettingsStore::KeyExists(const std::string& key) const
{
    const std::string k = Normal(key);
    // The empty key stands for the root, which always exists.
    if (k.empty()) return true;
    if (k == created_) return true;
    s_->sync();
    // A key exists when some stored entry lies under it, either a value or a deeper key.
    for (const QString& all : s_->allKeys()) {
        if (all.startsWith(Q(k) + "/")) return true;
    }
    return false;
}

bool TSettingsStore::OpenKey(const std::string& key, bool canCreate)
{
    const std::string k = Normal(key);
    if (!KeyExists(k)) {
        if (!canCreate) return false;
        created_ = k;
    }
    current_ = k;
    return true;
}

void TSettingsStore::CloseKey()
{
    s_->sync();
    current_.clear();
}

bool TSettingsStore::ValueExists(const std::string& name) const { return s_->contains(Q(Full(name))); }

std::string TSettingsStore::ReadString(const std::string& name) const { return S(s_->value(Q(Full(name))).toString()); }

void TSettingsStore::WriteString(const std::string& name, const std::string& value)
{
    s_->setValue(Q(Full(name)), Q(value));
    s_->sync();
}

int TSettingsStore::ReadInteger(const std::string& name, int fallback) const
{
    bool ok = false;
    const int v = s_->value(Q(Full(name))).toInt(&ok);
    return ok ? v : fallback;
}

void TSettingsStore::WriteInteger(const std::string& name, int value)
{
    s_->setValue(Q(Full(name)), value);
    s_->sync();
}

bool TSettingsStore::DeleteValue(const std::string& name)
{
    if (!ValueExists(name)) return false;
    s_->remove(Q(Full(name)));
    s_->sync();
    return true;
}

bool TSettingsStore::DeleteKey(const std::string& key)
{
    const std::string k = Normal(key);
    if (!KeyExists(k)) return false;
    // Removes the whole path k together with every entry under it, taken from the root and not
    // from the current key.
    s_->remove(Q(k));
    s_->sync();
    if (created_ == k) created_.clear();
    return true;
}

}  // namespace vcl
