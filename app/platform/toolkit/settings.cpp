#include "app/platform/toolkit/settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <memory>

#include "app/platform/toolkit/text.h"

namespace tarvo::tk {
namespace {

std::string& Folder() {
  static std::string folder;
  return folder;
}

// Qt saves a settings file through "<name>.XXXXXX" beside it, renamed over it
// once written: one left by a process killed in between is never taken up
// again. A save lasts a moment, so one older than a minute is no save under way.
void RemoveStaleSaveTemporaries(const QString& folder, const QString& name) {
  const QDateTime now = QDateTime::currentDateTime();
  for (const QFileInfo& f : QDir(folder).entryInfoList({name + ".??????"}, QDir::Files | QDir::Hidden)) {
    struct stat info;
    const QByteArray path = QFile::encodeName(f.absoluteFilePath());
    if (::lstat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
    if (f.lastModified().secsTo(now) >= 60) ::unlink(path.constData());
  }
}

// Qt's own settings (the file dialogs' history of folders) go into the
// store's folder, and their file is made 0600 before Qt first writes it:
// Qt keeps the mode of a file it rewrites.
void KeepQtSettingsIn(const QString& folder) {
  static QString placed;
  if (placed == folder) return;
  placed = folder;
  RemoveStaleSaveTemporaries(folder, "QtProject.conf");
  RemoveStaleSaveTemporaries(folder, "Tarvo.ini");
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
  const QByteArray file = QFile::encodeName(folder + "/QtProject.conf");
  const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::fchmod(fd, 0600);
    ::close(fd);
  }
}

// The store holds the user's recent files and folders: its folder is the
// user's alone (0700) before anything is written in it, the file 0600.
void MakePrivate(const QSettings& s) {
  const QFileInfo file(s.fileName());
  const QString folder = file.absolutePath();
  QDir().mkpath(folder);
  ::chmod(QFile::encodeName(folder).constData(), 0700);
  if (file.exists()) ::chmod(QFile::encodeName(file.absoluteFilePath()).constData(), 0600);
  KeepQtSettingsIn(folder);
}

std::unique_ptr<QSettings> Open() {
  auto s = Folder().empty()
               ? std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "Tarvo", "Tarvo")
               : std::make_unique<QSettings>(Q(Folder()) + "/Tarvo/Tarvo.ini", QSettings::IniFormat);
  MakePrivate(*s);
  return s;
}

void Written(QSettings& s) {
  s.sync();
  MakePrivate(s);
}

// The stored spelling of a key in a section, or the key itself when it is new.
QString StoredKey(QSettings& s, const QString& key) {
  for (const QString& k : s.childKeys())
    if (k.compare(key, Qt::CaseInsensitive) == 0) return k;
  return key;
}

// A whole number read as CInt reads text (blanks around it allowed, rounding
// half to even, nothing else after it), so that a setting reads back as the
// routines that wrote it read their own numbers.
bool ReadNumber(const std::string& text, double& out) {
  QString t = Q(text).trimmed();
  if (t.isEmpty()) return false;
  bool ok = false;
  double v = t.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return false;
  out = v;
  return true;
}

}  // namespace

void SetSettingsFolder(const std::string& folder) { Folder() = folder; }

std::string SettingsFile() { return S(Open()->fileName()); }

std::string GetSetting(const std::string& section, const std::string& key, const std::string& defaultValue) {
  auto s = Open();
  s->beginGroup(Q(section));
  QString k = StoredKey(*s, Q(key));
  if (!s->contains(k)) return defaultValue;
  QVariant v = s->value(k);
  // A value stored as a list (a comma in a hand-edited file) reads back whole.
  if (v.typeId() == QMetaType::QStringList) return S(v.toStringList().join(", "));
  return S(v.toString());
}

void SaveSetting(const std::string& section, const std::string& key, const std::string& value) {
  auto s = Open();
  s->beginGroup(Q(section));
  s->setValue(StoredKey(*s, Q(key)), Q(value));
  s->endGroup();
  Written(*s);
}

std::vector<std::pair<std::string, std::string>> GetAllSettings(const std::string& section) {
  auto s = Open();
  s->beginGroup(Q(section));
  std::vector<std::pair<std::string, std::string>> out;
  for (const QString& k : s->childKeys()) out.emplace_back(S(k), S(s->value(k).toString()));
  return out;
}

void DeleteSetting(const std::string& section, const std::string& key) {
  auto s = Open();
  if (key.empty()) {
    s->remove(Q(section));
  } else {
    s->beginGroup(Q(section));
    s->remove(StoredKey(*s, Q(key)));
    s->endGroup();
  }
  Written(*s);
}

int GetSettingInteger(const std::string& section, const std::string& key, int defaultValue) {
  double v = 0;
  if (!ReadNumber(GetSetting(section, key, {}), v)) return defaultValue;
  double r = std::nearbyint(v);  // half to even under the default rounding mode
  if (r < -32768 || r > 32767) return defaultValue;
  return int(r);
}

double GetSettingNumber(const std::string& section, const std::string& key, double defaultValue) {
  double v = 0;
  return ReadNumber(GetSetting(section, key, {}), v) ? v : defaultValue;
}

}  // namespace tarvo::tk
