#include "app/platform/toolkit/dialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QFontDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <variant>

#include "app/platform/toolkit/dialog_language.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/printer.h"
#include "app/platform/toolkit/text.h"

namespace tarvo::tk {
namespace {

// A name typed in the file dialog, answered as the dialog reads it.
struct TypedName {
  std::string text;
};

struct Queues {
  std::deque<int> messages;
  std::deque<std::optional<std::string>> inputs;
  std::deque<std::variant<FileDialogAnswer, TypedName>> files;
  std::deque<std::optional<Colour>> colours;
  std::deque<std::optional<FontSpec>> fonts;
  std::deque<bool> prints;
  std::deque<std::string> popups;
  std::vector<testing::ShownBox> shown;
  bool unattended = false;
};

Queues& State() {
  static Queues q;
  return q;
}

template <class T>
bool Take(std::deque<T>& queue, T& out) {
  if (queue.empty()) return false;
  out = std::move(queue.front());
  queue.pop_front();
  return true;
}

QWidget* Owner() {
  if (Form* f = ActiveForm()) return f->Loaded() ? f->window() : nullptr;
  return QApplication::activeWindow();
}

// A box given no title takes the program's name, so that none shows an empty title bar.
std::string Title(const std::string& title) { return title.empty() ? std::string("Tarvo") : title; }

struct ButtonSet {
  std::vector<std::pair<const char*, int>> buttons;  // caption, answer
  int escape;                                        // answer of Esc, 0 when Esc does nothing
};

// The caption of a message box's button in the current language.
const char* Word(int answer) {
  const bool fr = DialogLanguageFrench();
  switch (answer) {
    case vbCancel: return fr ? "Annuler" : "Cancel";
    case vbAbort: return fr ? "Abandonner" : "Abort";
    case vbRetry: return fr ? "Réessayer" : "Retry";
    case vbIgnore: return fr ? "Ignorer" : "Ignore";
    case vbYes: return fr ? "Oui" : "Yes";
    case vbNo: return fr ? "Non" : "No";
    default: return "OK";
  }
}

ButtonSet Buttons(int style) {
  switch (style & 7) {
    case vbOKCancel: return {{{Word(vbOK), vbOK}, {Word(vbCancel), vbCancel}}, vbCancel};
    case vbAbortRetryIgnore:
      return {{{Word(vbAbort), vbAbort}, {Word(vbRetry), vbRetry}, {Word(vbIgnore), vbIgnore}}, 0};
    case vbYesNoCancel:
      return {{{Word(vbYes), vbYes}, {Word(vbNo), vbNo}, {Word(vbCancel), vbCancel}}, vbCancel};
    case vbYesNo: return {{{Word(vbYes), vbYes}, {Word(vbNo), vbNo}}, 0};
    case vbRetryCancel: return {{{Word(vbRetry), vbRetry}, {Word(vbCancel), vbCancel}}, vbCancel};
    default: return {{{Word(vbOK), vbOK}}, vbOK};
  }
}

QStringList NameFilters(const std::string& filter) {
  QStringList parts = Q(filter).split('|');
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    out << parts[i] + " (" + patterns + ")";
  }
  return out;
}

// Paths go to and come from the dialog through the system's file-name codec,
// so that a name is the same bytes on disk whatever the locale.
QString FromPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }
std::string ToPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A file name as the dialog shows it: its UTF-8 characters as they are, each
// byte outside them as the Windows-1252 character of that code.
QString ShownName(const std::string& name) {
  QString out;
  for (size_t i = 0; i < name.size();) {
    const auto lead = static_cast<unsigned char>(name[i]);
    const size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3
                                          : (lead & 0xF8) == 0xF0 ? 4 : 0;
    const std::string sequence = length && i + length <= name.size() ? name.substr(i, length) : std::string();
    if (!sequence.empty() && QUtf8StringView(sequence).isValidUtf8()) {
      out += QString::fromUtf8(sequence.data(), qsizetype(sequence.size()));
      i += length;
    } else {
      out += FromCp1252(lead);
      ++i;
    }
  }
  return out;
}

// The patterns of a name filter "Data (*.don *.dat)".
QList<QRegularExpression> FilterPatterns(const QString& filter) {
  QString patterns = filter;
  static const QRegularExpression inParentheses(R"(\(([^()]*)\)\s*$)");
  if (const QRegularExpressionMatch m = inParentheses.match(filter); m.hasMatch()) patterns = m.captured(1);
  QList<QRegularExpression> out;
  for (const QString& p : patterns.split(u' ', Qt::SkipEmptyParts))
    out << QRegularExpression(QRegularExpression::wildcardToRegularExpression(p),
                              QRegularExpression::CaseInsensitiveOption);
  return out;
}

// The kinds of the files in the dialog's list. Qt names them from the MIME
// database in the locale's language, English here, whatever the program speaks.
class FrenchFileTypes : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override {
    if (info.isDir()) return QStringLiteral("Dossier");
    const QString suffix = info.suffix();
    return suffix.isEmpty() ? QStringLiteral("Fichier") : QStringLiteral("Fichier %1").arg(suffix.toUpper());
  }
};

// Qt's dialog lists only the names that decode as UTF-8: a file named under
// another locale would be out of reach. This one lists the other files of
// its folder too, below Qt's list, and answers with such a name's bytes as
// they are on disk.
class FileDialog : public QFileDialog {
 public:
  FileDialog(QWidget* owner, const QString& title, const QString& folder) : QFileDialog(owner, title, folder) {
    setOption(QFileDialog::DontUseNativeDialog, true);
    // One for the program: the model's gatherer thread may still read it as the dialog goes.
    static FrenchFileTypes frenchTypes;
    if (DialogLanguageFrench()) setIconProvider(&frenchTypes);
    label_ = new QLabel(QString::fromUtf8(DialogLanguageFrench() ? "Autres noms :" : "Other names:"), this);
    list_ = new QListWidget(this);
    list_->setObjectName("otherNamesList");
    list_->setMaximumHeight(list_->fontMetrics().height() * 5);
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
      const int row = grid->rowCount();
      grid->addWidget(label_, row, 0);
      grid->addWidget(list_, row, 1, 1, grid->columnCount() - 1);
    }
    // Every way into a folder (typed, clicked, the history) sets the root of
    // the dialog's own model.
    if (auto* model = findChild<QFileSystemModel*>())
      connect(model, &QFileSystemModel::rootPathChanged, this, [this] { ListOtherNames(); });
    connect(this, &QFileDialog::filterSelected, this, [this] { ListOtherNames(); });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { Choose(row); });
    connect(list_, &QListWidget::itemActivated, this, [this] { accept(); });
    ListOtherNames();
  }

  // The names listed below Qt's list, as shown.
  std::vector<std::string> OtherNames() const {
    std::vector<std::string> out;
    for (int i = 0; i < list_->count(); ++i) out.push_back(S(list_->item(i)->text()));
    return out;
  }
  void ListOtherNames() {
    list_->clear();
    raw_.clear();
    folder_ = ToPath(directory().absolutePath());
    const QList<QRegularExpression> patterns = FilterPatterns(selectedNameFilter());
    if (DIR* dir = ::opendir(folder_.c_str())) {
      std::vector<std::string> names;
      while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (QUtf8StringView(name).isValidUtf8()) continue;
        struct stat info;
        if (::stat((folder_ + "/" + name).c_str(), &info) != 0 || S_ISDIR(info.st_mode)) continue;
        const QString shown = ShownName(name);
        if (!patterns.isEmpty() && std::none_of(patterns.begin(), patterns.end(),
                                                [&](const auto& p) { return p.match(shown).hasMatch(); }))
          continue;
        names.push_back(name);
      }
      ::closedir(dir);
      std::sort(names.begin(), names.end());
      for (const std::string& name : names) {
        raw_.push_back(name);
        list_->addItem(ShownName(name));
      }
    }
    label_->setVisible(!raw_.empty());
    list_->setVisible(!raw_.empty());
  }
  // Choosing a row puts its name in the name box, ready to be accepted.
  void Choose(int row) {
    if (row < 0 || row >= int(raw_.size())) return;
    list_->setCurrentRow(row);
    if (auto* edit = findChild<QLineEdit*>("fileNameEdit")) edit->setText(list_->item(row)->text());
    // Qt's dialog knows no such file and would keep its button off.
    if (auto* box = findChild<QDialogButtonBox*>("buttonBox"))
      for (QAbstractButton* b : box->buttons())
        if (box->buttonRole(b) == QDialogButtonBox::AcceptRole) b->setEnabled(true);
  }
  // The path of the name chosen below Qt's list, when the name box still
  // holds it; "" otherwise.
  std::string ChosenOther() const {
    const int row = list_->currentRow();
    const auto* edit = findChild<QLineEdit*>("fileNameEdit");
    if (row < 0 || row >= int(raw_.size()) || !edit || edit->text() != list_->item(row)->text()) return {};
    return folder_ + "/" + raw_[size_t(row)];
  }

  void accept() override {
    const std::string other = ChosenOther();
    if (other.empty()) {
      QFileDialog::accept();
      return;
    }
    if (acceptMode() == AcceptSave && !testOption(DontConfirmOverwrite) &&
        QMessageBox::warning(this, windowTitle(),
                             tr("%1 already exists.\nDo you want to replace it?").arg(ShownName(raw_[size_t(list_->currentRow())])),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
      return;
    QDialog::accept();
  }

 private:
  QLabel* label_;
  QListWidget* list_;
  std::string folder_;
  std::vector<std::string> raw_;  // the names' bytes, in the list's order
};

// The open or save dialog of a request, not shown; its name filters in filters.
std::unique_ptr<FileDialog> MakeFileDialog(const FileDialogRequest& r, QStringList& filters) {
  auto d = std::make_unique<FileDialog>(Owner(), Q(r.title), FromPath(r.initialFolder));
  d->setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d->setFileMode(!r.save && (r.flags & cdlOFNFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (r.save && !(r.flags & cdlOFNOverwritePrompt)) d->setOption(QFileDialog::DontConfirmOverwrite, true);
  filters = NameFilters(r.filter);
  if (!filters.isEmpty()) {
    d->setNameFilters(filters);
    int i = std::clamp(r.filterIndex, 1, int(filters.size()));
    d->selectNameFilter(filters[i - 1]);
  }
  if (!r.fileName.empty()) d->selectFile(FromPath(r.fileName));
  d->ListOtherNames();
  return d;
}

// The file the user chose. Qt's dialog reads a typed name with a double
// quote as a list of quoted names ("a" "b"), and would answer with another
// file than the one typed (".don" for quo'te".don): of one file to choose,
// the name typed is the name meant.
std::string ChosenPath(const FileDialog& d) {
  if (std::string other = d.ChosenOther(); !other.empty()) return other;
  const QLineEdit* typed = d.findChild<QLineEdit*>("fileNameEdit");
  if (typed && typed->text().contains(u'"')) {
    const QString name = typed->text();
    return ToPath(QDir::isAbsolutePath(name) ? QDir::cleanPath(name) : d.directory().absoluteFilePath(name));
  }
  return d.selectedFiles().isEmpty() ? std::string() : ToPath(d.selectedFiles().front());
}

}  // namespace

int MsgBox(const std::string& prompt, int style, const std::string& title) {
  Queues& q = State();
  ButtonSet set = Buttons(style);
  int defaultButton = std::min<int>(int(set.buttons.size()), 1 + ((style >> 8) & 3));
  testing::ShownBox box{"message", Title(title), prompt, style, {}, defaultButton, {}};
  for (auto& [caption, answer] : set.buttons) box.buttons.push_back(caption);
  q.shown.push_back(box);
  int answer = 0;
  if (Take(q.messages, answer)) return answer;
  if (testing::Unattended()) return set.buttons[size_t(defaultButton - 1)].second;

  QMessageBox m(Owner());
  m.setWindowTitle(Q(box.title));
  m.setText(Q(prompt));
  switch (style & 0x70) {
    case vbCritical: m.setIcon(QMessageBox::Critical); break;
    case vbQuestion: m.setIcon(QMessageBox::Question); break;
    case vbExclamation: m.setIcon(QMessageBox::Warning); break;
    case vbInformation: m.setIcon(QMessageBox::Information); break;
    default: break;
  }
  std::vector<std::pair<QPushButton*, int>> made;
  for (auto& [caption, value] : set.buttons) {
    QMessageBox::ButtonRole role = value == vbCancel || value == vbNo ? QMessageBox::RejectRole
                                                                      : QMessageBox::AcceptRole;
    made.emplace_back(m.addButton(caption, role), value);
  }
  m.setDefaultButton(made[size_t(defaultButton - 1)].first);
  for (auto& [b, value] : made)
    if (value == set.escape) m.setEscapeButton(b);
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  m.exec();
  QApplication::restoreOverrideCursor();
  for (auto& [b, value] : made)
    if (m.clickedButton() == b) return value;
  return set.escape ? set.escape : set.buttons.back().second;
}

std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) {
  Queues& q = State();
  q.shown.push_back({"input", Title(title), prompt, 0, {Word(vbOK), Word(vbCancel)}, 1, defaultText});
  std::optional<std::string> answer;
  if (Take(q.inputs, answer)) return answer.value_or(std::string());
  if (testing::Unattended()) return {};
  bool ok = false;
  QString text = QInputDialog::getText(Owner(), Q(Title(title)), Q(prompt), QLineEdit::Normal,
                                       Q(defaultText), &ok);
  return ok ? S(text) : std::string();
}

FileDialogAnswer ShowFileDialog(const FileDialogRequest& r) {
  Queues& q = State();
  q.shown.push_back({r.save ? "save" : "open", r.title, r.filter, r.flags, {}, r.filterIndex,
                     r.initialFolder});
  std::variant<FileDialogAnswer, TypedName> queued;
  if (Take(q.files, queued)) {
    const TypedName* typed = std::get_if<TypedName>(&queued);
    if (!typed) return std::get<FileDialogAnswer>(queued);
    FileDialogAnswer answer;
    answer.path = testing::TypedFilePath(r, typed->text);
    answer.cancelled = answer.path.empty();
    answer.filterIndex = r.filterIndex;
    return answer;
  }
  if (testing::Unattended()) return {};

  FileDialogAnswer answer;
  QStringList filters;
  std::unique_ptr<FileDialog> d = MakeFileDialog(r, filters);
  if (d->exec() != QDialog::Accepted) return {};
  answer.path = ChosenPath(*d);
  if (answer.path.empty()) return {};
  answer.cancelled = false;
  answer.filterIndex = int(filters.indexOf(d->selectedNameFilter())) + 1;
  if (answer.filterIndex < 1) answer.filterIndex = r.filterIndex;
  return answer;
}

std::optional<Colour> ChooseColour(Colour initial) {
  Queues& q = State();
  q.shown.push_back({"colour", {}, {}, 0, {}, 0, {}});
  std::optional<Colour> answer;
  if (Take(q.colours, answer)) return answer;
  if (testing::Unattended()) return std::nullopt;
  QColor c = QColorDialog::getColor(ToQColor(initial), Owner());
  if (!c.isValid()) return std::nullopt;
  return FromQColor(c);
}

std::optional<FontSpec> ChooseFont(const FontSpec& initial) {
  Queues& q = State();
  q.shown.push_back({"font", {}, initial.name, 0, {}, 0, {}});
  std::optional<FontSpec> answer;
  if (Take(q.fonts, answer)) return answer;
  if (testing::Unattended()) return std::nullopt;
  bool ok = false;
  QFont f = QFontDialog::getFont(&ok, ToQFont(initial), Owner());
  if (!ok) return std::nullopt;
  FontSpec out;
  out.name = S(f.family());
  out.size = f.pointSizeF();
  out.bold = f.bold();
  out.italic = f.italic();
  out.underline = f.underline();
  out.strikethru = f.strikeOut();
  return out;
}

bool ShowPrintDialog() {
  Queues& q = State();
  q.shown.push_back({"print", {}, {}, 0, {}, 0, {}});
  bool answer = false;
  if (Take(q.prints, answer)) return answer;
  if (testing::Unattended()) return false;
  return Printer().Dialog(Owner());
}

QAction* ShowPopupMenu(QMenu* menu, const PopupPlace* place) {
  Queues& q = State();
  q.shown.push_back({"popup", S(menu->title()), {}, 0, {}, 0, {}});
  if (place) {
    q.shown.back().x = place->x;
    q.shown.back().y = place->y;
  }
  for (QAction* a : menu->actions())
    if (a->isVisible() && !a->isSeparator()) q.shown.back().buttons.push_back(S(a->text()));
  std::string caption;
  if (Take(q.popups, caption)) {
    for (QAction* a : menu->actions())
      if (a->isVisible() && a->isEnabled() && S(a->text()) == caption) return a;
    return nullptr;
  }
  if (testing::Unattended()) return nullptr;
  // The chosen item is triggered by the caller, after the menu has closed.
  QAction* chosen = menu->exec(place ? place->global : QCursor::pos());
  return chosen;
}

namespace testing {

void QueueMessageAnswer(int answer) { State().messages.push_back(answer); }
void QueueInputAnswer(std::optional<std::string> text) { State().inputs.push_back(std::move(text)); }
void QueueFileAnswer(FileDialogAnswer answer) { State().files.push_back(std::move(answer)); }
void QueueTypedFileName(std::string typed) { State().files.push_back(TypedName{std::move(typed)}); }
void QueueColourAnswer(std::optional<Colour> colour) { State().colours.push_back(colour); }
void QueueFontAnswer(std::optional<FontSpec> font) { State().fonts.push_back(std::move(font)); }
void QueuePrintAnswer(bool ok) { State().prints.push_back(ok); }
void QueuePopupAnswer(std::string caption) { State().popups.push_back(std::move(caption)); }

std::vector<std::string> FileDialogTexts(const FileDialogRequest& request) {
  QStringList filters;
  std::unique_ptr<FileDialog> d = MakeFileDialog(request, filters);
  std::vector<std::string> texts;
  for (QLabel* l : d->findChildren<QLabel*>())
    if (!l->text().isEmpty()) texts.push_back(S(l->text()));
  for (QPushButton* b : d->findChildren<QPushButton*>())
    if (!b->text().isEmpty()) texts.push_back(S(b->text()));
  return texts;
}

std::string FileDialogTypeName(const FileDialogRequest& request, const std::string& path) {
  QStringList filters;
  std::unique_ptr<FileDialog> d = MakeFileDialog(request, filters);
  const QAbstractFileIconProvider* provider = d->iconProvider();
  return provider ? S(provider->type(QFileInfo(FromPath(path)))) : std::string();
}

std::string TypedFilePath(const FileDialogRequest& request, const std::string& typed) {
  QStringList filters;
  std::unique_ptr<FileDialog> d = MakeFileDialog(request, filters);
  QLineEdit* edit = d->findChild<QLineEdit*>("fileNameEdit");
  if (!edit) return {};
  // The dialog opens with the request's file selected in its list, and the
  // selection outranks the name box; a user typing in the box takes it off
  // (Qt does so only while the box has the focus, which a dialog never shown
  // does not give it): without that the file opened last would be chosen.
  if (auto* list = d->findChild<QAbstractItemView*>("listView"); list && list->selectionModel())
    list->selectionModel()->clearSelection();
  edit->setText(FromPath(typed));
  return ChosenPath(*d);
}

std::vector<std::string> OtherFileNames(const FileDialogRequest& request) {
  QStringList filters;
  return MakeFileDialog(request, filters)->OtherNames();
}

std::string ChosenOtherFileName(const FileDialogRequest& request, int row) {
  QStringList filters;
  std::unique_ptr<FileDialog> d = MakeFileDialog(request, filters);
  d->Choose(row);
  return ChosenPath(*d);
}

const std::vector<ShownBox>& Shown() { return State().shown; }

void Clear() {
  Queues& q = State();
  bool unattended = q.unattended;
  q = Queues();
  q.unattended = unattended;
}

void SetUnattended(bool on) { State().unattended = on; }

bool Unattended() {
  return State().unattended || QGuiApplication::platformName() == "offscreen";
}

}  // namespace testing
}  // namespace tarvo::tk
