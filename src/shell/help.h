#pragma once
// Context help: a help window showing the program's own short page for a
// topic number (405 main screen, 410 Team Manager, 415 Schedule Manager,
// 420 Lineup Manager, 422 Stats Manager, 515 Backup and Restore).
namespace shell {

// Opens (or raises) the help window at `topic`.
void ShowHelpTopic(int topic);

}  // namespace shell
