#include "platform/savefiledialog.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace platform {

QString filterSuffix(const QString& filter) {
  static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
  const QRegularExpressionMatch m = pattern.match(filter);
  return m.hasMatch() ? m.captured(1) : QString();
}

QString withDefaultSuffix(const QString& path, const QString& suffix) {
  if (suffix.isEmpty()) return path;
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  if (dot > slash) {
    const QString extension = path.mid(dot + 1);
    if (extension.isEmpty()) return path + suffix;  // "name." becomes "name.jpg"
    if (!extension.contains(QLatin1Char(' '))) return path;
  }
  return path + QLatin1Char('.') + suffix;
}

SaveFileDialog::SaveFileDialog(QWidget* parent, const QString& title, const QString& folder, const QString& filter)
    : QFileDialog(parent, title, folder, filter) {
  // The desktop's dialog cannot be asked to add an extension before its own
  // overwrite question; Qt's can.
  setOption(QFileDialog::DontUseNativeDialog);
  setAcceptMode(QFileDialog::AcceptSave);
  setFileMode(QFileDialog::AnyFile);
  // Wide enough that the list shows sizes, kinds and dates unshortened.
  resize(800, 440);
}

void SaveFileDialog::accept() {
  const QStringList files = selectedFiles();
  if (files.size() == 1) {
    const QString named = withDefaultSuffix(files.front(), filterSuffix(selectedNameFilter()));
    if (named != files.front()) {
      // selectFile() leaves the name box alone while it has the focus, as it
      // has when the coach has just typed the name and pressed Enter: the
      // focus leaves it for the change and comes back after.
      QWidget* typing = focusWidget();
      if (typing) typing->clearFocus();
      selectFile(named);
      if (typing) typing->setFocus();
    }
  }
  // Asks about replacing the final name, then closes the dialog.
  QFileDialog::accept();
}

}  // namespace platform
