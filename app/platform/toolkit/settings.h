// The per-user settings store: texts by section and key, in an INI file of
// organisation and application "Tarvo". Key names are compared without regard
// to case ("QT" and "Qt" are one key).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tarvo::tk {

// The stored text, or the default when the key is missing.
std::string GetSetting(const std::string& section, const std::string& key,
                       const std::string& defaultValue = {});
void SaveSetting(const std::string& section, const std::string& key, const std::string& value);
// Every key of a section with its value.
std::vector<std::pair<std::string, std::string>> GetAllSettings(const std::string& section);
// Deletes a key, or the whole section when the key is empty.
void DeleteSetting(const std::string& section, const std::string& key = {});

// A stored whole number, or the default when the key is missing or its text is
// not a number that fits a 16-bit integer (rounded half to even, as CInt does).
int GetSettingInteger(const std::string& section, const std::string& key, int defaultValue);
// A stored number, or the default when missing or not a number.
double GetSettingNumber(const std::string& section, const std::string& key, double defaultValue);

// Keeps the store in `folder` (tests use a temporary folder); empty: the
// user's configuration folder. Qt's own settings (the file dialogs' history)
// are kept in the store's folder too, 0600.
void SetSettingsFolder(const std::string& folder);
// The file that holds the store.
std::string SettingsFile();

}  // namespace tarvo::tk
