#pragma once
// A folder's entries as the system lists them, one call per entry: for a team
// folder of 300 lineup files QDir's listing costs thousands of instructions
// an entry.
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace data {

// Hands each entry of the open folder `dir` but "." and ".." to `each(DIR*,
// const dirent*)`; the folder stays open. False when the listing fails part
// way.
template <class Each>
bool readOpenFolder(DIR* dir, Each each) {
  bool good = true;
  for (;;) {
    errno = 0;  // the end of the listing and a failure both give no entry
    const dirent* e = ::readdir(dir);
    if (!e) {
      good = errno == 0;
      break;
    }
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) each(dir, e);
  }
  return good;
}

// Hands each entry of `folder` but "." and ".." to `each(DIR*, const
// dirent*)`. False when the folder cannot be listed (or its listing fails part
// way).
template <class Each>
bool readFolder(const QString& folder, Each each) {
  DIR* dir = ::opendir(QFile::encodeName(folder).constData());
  if (!dir) return false;
  const bool good = readOpenFolder(dir, each);
  ::closedir(dir);
  return good;
}

// Opens `folder` for listing, never through a link (a link or a file under
// its name is refused with ELOOP or ENOTDIR): the folder as opened, or null
// with errno telling why.
inline DIR* openFolderNoFollow(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return nullptr;
  DIR* dir = ::fdopendir(fd);
  if (!dir) {
    const int error = errno;
    ::close(fd);
    errno = error;
  }
  return dir;
}

// True when the entry `e` of the folder `dir` is a folder (not a link to one).
inline bool isFolderEntry(DIR* dir, const dirent* e) {
  if (e->d_type != DT_UNKNOWN) return e->d_type == DT_DIR;
  struct stat st {};  // a file system that does not tell: ask for the entry's status
  return ::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace data
