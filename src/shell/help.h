#pragma once
// Context help: a help window showing the program's own short page for a
// topic number (405 main screen, 410 Team Manager, 415 Schedule Manager,
// 420 Lineup Manager, 422 Stats Manager, 515 Backup and Restore).
#include <QString>

class QTextBrowser;

namespace shell {

// Opens (or raises) the help window at `topic`; an unknown topic shows the
// contents page (405).
void ShowHelpTopic(int topic);

// The page of a topic as HTML (the contents page for an unknown topic).
QString helpPage(int topic);
// The topic the help window shows, 0 when it is not open.
int shownHelpTopic();
// The help window's text browser while it is open, else nullptr.
QTextBrowser* helpBrowser();
// Closes the help window when it is open.
void closeHelpWindow();

}  // namespace shell
