#pragma once
#include <memory>
#include <string>

class QSettings;

namespace vcl {

/// Values the original kept in the registry, kept in an INI file of the user's configuration
/// folder instead. Keys are paths of sections ("eudc/932"; "\" is taken as "/"), values are
/// strings or integers, as the registry class offered them.
class TSettingsStore {
public:
    /// The store "<config folder>/TEV64/<fileName>" ($XDG_CONFIG_HOME or ~/.config).
    explicit TSettingsStore(const std::string& fileName = "TEV64.ini");
    ~TSettingsStore();
    TSettingsStore(const TSettingsStore&) = delete;
    TSettingsStore& operator=(const TSettingsStore&) = delete;

    /// Path of the INI file.
    [[nodiscard]] std::string FileName() const;
    /// Makes a key current; false when it does not exist and may not be created.
    bool OpenKey(const std::string& key, bool canCreate);
    void CloseKey();
    [[nodiscard]] std::string CurrentPath() const { return current_; }
    [[nodiscard]] bool KeyExists(const std::string& key) const;
    [[nodiscard]] bool ValueExists(const std::string& name) const;
    /// The value's text; empty when it does not exist.
    [[nodiscard]] std::string ReadString(const std::string& name) const;
    void WriteString(const std::string& name, const std::string& value);
    /// The value as an integer; `fallback` when it is missing or no integer.
    [[nodiscard]] int ReadInteger(const std::string& name, int fallback = 0) const;
    void WriteInteger(const std::string& name, int value);
    bool DeleteValue(const std::string& name);
    bool DeleteKey(const std::string& key);

private:
    [[nodiscard]] std::string Full(const std::string& name) const;
    std::unique_ptr<QSettings> s_;
    std::string current_;
    std::string created_;  // keys made by OpenKey that hold no value yet
};

}  // namespace vcl
