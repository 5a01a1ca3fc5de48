#pragma once
// Team folders in a temporary data root, and drives made of temporary folders:
// the home volume (its root holds the data root, so a coach can browse into
// it), a writable memory stick "STICK" and a read-only disc "CDROM".
#include <QString>
#include <QStringList>

#include <functional>

#include "backup/copywindow.h"
#include "platform/drivecontrols.h"
#include "platform/drives.h"
#include "shell/shellfixture.h"
#include "support/scriptedprompts.h"

#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join("|").toStdString() << ']'; }

namespace backup_testing {

class BackupTest : public shell_testing::ShellTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Folders (no final "/").
  QString top() const;    // the home volume's root
  QString home() const;   // the home folder
  QString stick() const;  // the memory stick's root
  QString cdrom() const;  // the disc's root

  // The drives mounted now; tests take one away to pull the stick.
  QList<platform::Drive> drives;
  void pullStick();

  // A team folder under the data root with two players, two games, a lineup
  // file " 1.dah" and an HTML page, and a hidden file; returns its folder.
  QString makeFullTeam(const QString& name, const QString& firstPlayer = QStringLiteral("Adams"));
  // The same without the page and the hidden file, whose names hold no team
  // name: for a name as long as a folder's name can be.
  QString makeTeamWithLineup(const QString& name, const QString& firstPlayer = QStringLiteral("Adams"));

  // Every entry of a folder (hidden ones too), sorted.
  static QStringList entriesOf(const QString& folder);
  // The bytes of every file of a folder by name.
  static QMap<QString, QByteArray> filesOf(const QString& folder);
  // Writes the files of `from` into `to`, made when missing (plainly, as a
  // coach's file manager would).
  static void copyFiles(const QString& from, const QString& to);

  // Chooses the drive of that name in a drive list, as a coach does.
  static void chooseDrive(platform::DriveList* list, const QString& name);

  // "LASE" of "Teams.ini", and setting it.
  QString lase() const;
  void setLase(const QString& folder);
};

}  // namespace backup_testing
