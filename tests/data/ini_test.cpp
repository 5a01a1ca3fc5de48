// INI access (and the keys the program uses): Windows INI rules, "600" for a
// missing or empty value, values read whole, file last in WriteIni.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include "data/filecopy.h"
#include "data/ini.h"
#include "support/testenv.h"

using namespace data;
using testing_support::readFileBytes;
using testing_support::writeFileBytes;

class Ini : public testing_support::TempEnvTest {
 protected:
  QString path(const QString& name = "Teams.ini") const { return root() + "/" + name; }
};

// --- reading ------------------------------------------------------------------------

struct ReadCase {
  const char* what;
  QByteArray content;  // file bytes; null = no file
  const char* section;
  const char* key;
  QString expected;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class IniRead : public Ini, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(IniRead, ReadsByTheWindowsRules) {
  const ReadCase& c = GetParam();
  if (!c.content.isNull()) writeFileBytes(path(), c.content);
  EXPECT_EQ(ReadIni(path(), c.section, c.key), c.expected);
}

const QByteArray kTeams = "[TEAMS]\r\nTEAMNAME=\\Lions\\\r\n[LOCO]\r\nLASE=/media/usb/\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, IniRead,
    ::testing::Values(
        ReadCase{"plain value", kTeams, "TEAMS", "TEAMNAME", "\\Lions\\"},
        ReadCase{"second section", kTeams, "LOCO", "LASE", "/media/usb/"},
        ReadCase{"missing file", QByteArray(), "TEAMS", "TEAMNAME", "600"},
        ReadCase{"empty file", QByteArray(""), "TEAMS", "TEAMNAME", "600"},
        ReadCase{"missing section", kTeams, "dELTA", "ddir", "600"},
        ReadCase{"missing key", kTeams, "TEAMS", "LASE", "600"},
        ReadCase{"stored 600", "[S]\r\nk=600\r\n", "S", "k", "600"},
        ReadCase{"empty value", "[S]\r\nk=\r\n", "S", "k", "600"},
        ReadCase{"blank value", "[S]\r\nk=   \r\n", "S", "k", "600"},
        ReadCase{"empty quotes", "[S]\r\nk=\"\"\r\n", "S", "k", "600"},
        ReadCase{"section name in other case", kTeams, "teams", "TEAMNAME", "\\Lions\\"},
        ReadCase{"key name in other case", kTeams, "TEAMS", "TeamName", "\\Lions\\"},
        ReadCase{"file in other case", "[delta]\r\nDDIR=/r/\r\n", "dELTA", "ddir", "/r/"},
        ReadCase{"blanks around names and value", "  [ S ]  \r\n  k  =  v w  \r\n", "S", "k", "v w"},
        ReadCase{"double quotes stripped", "[S]\r\nk = \"  quoted  \" \r\n", "S", "k", "  quoted  "},
        ReadCase{"single quotes stripped", "[S]\r\nk='single'\r\n", "S", "k", "single"},
        ReadCase{"one pair only", "[S]\r\nk=\"\"x\"\"\r\n", "S", "k", "\"x\""},
        ReadCase{"unmatched quotes kept", "[S]\r\nk=\"open\r\n", "S", "k", "\"open"},
        ReadCase{"mixed quotes kept", "[S]\r\nk=\"a'\r\n", "S", "k", "\"a'"},
        ReadCase{"equals sign in value", "[S]\r\nk=a=b\r\n", "S", "k", "a=b"},
        ReadCase{"first of two keys", "[S]\r\nk=1\r\nk=2\r\n", "S", "k", "1"},
        ReadCase{"comment is no key", "[S]\r\n;k=c\r\nk=real\r\n", "S", "k", "real"},
        ReadCase{"only a comment", "[S]\r\n; k=c\r\n", "S", "k", "600"},
        ReadCase{"key of another section", "[A]\r\nk=a\r\n[S]\r\nx=1\r\n", "S", "k", "600"},
        ReadCase{"only the first section of a name", "[S]\r\nx=1\r\n[T]\r\n[S]\r\nk=2\r\n", "S", "k", "600"},
        ReadCase{"odd lines passed over", "[S]\r\nno equals here\r\n=novalue\r\nk=v\r\n", "S", "k", "v"},
        ReadCase{"line feeds only", "[S]\nk=lf\n", "S", "k", "lf"},
        ReadCase{"no line end at the end", "[S]\r\nk=last", "S", "k", "last"},
        ReadCase{"key before any section", "k=top\r\n[S]\r\n", "S", "k", "600"},
        ReadCase{"Windows-1252 text", "[S]\r\nk=Caf\xe9 \x80\r\n", "S", "k", QString::fromUtf8("Café €")},
        ReadCase{"value up to a NUL", QByteArray("[S]\r\nk=ab\0cd\r\n", 14), "S", "k", "ab"}));

TEST_F(Ini, LongValueReadsWhole) {
  const QString value = QString(100, 'a') + QString(100, 'b');
  writeFileBytes(path(), ("[S]\r\nk=" + value + "\r\n").toLatin1());
  EXPECT_EQ(ReadIni(path(), "S", "k"), value);
  // Quotes come off.
  writeFileBytes(path(), ("[S]\r\nk=\"" + value + "\"\r\n").toLatin1());
  EXPECT_EQ(ReadIni(path(), "S", "k"), value);
}

// A value longer than any path (PATH_MAX, 4096 bytes with its final NUL, and
// the final "/" a stored folder has) is none the program wrote: it reads as
// missing, never cut into a shorter one (at a NUL either). A value up to that
// length reads whole, quotes off. A line longer than twice that is none the
// program wrote either: its value reads as missing whatever blanks it ends
// in, and a section header of it ends the section before it. The file's
// other values read as ever beside lines of ten million characters.
TEST_F(Ini, AValueLongerThanAnyPathReadsAsMissing) {
  const QByteArray longest = "/" + QByteArray(4094, 'p') + "/";
  const QByteArray huge(10'000'000, 'h');
  struct Case {
    const char* what;
    QByteArray stored;
    QString read;
  };
  const Case cases[] = {
      {"as long as a path can be", longest, QString::fromLatin1(longest)},
      {"in quotes, and blanks around", "  \"" + longest + "\"  ", QString::fromLatin1(longest)},
      {"one character longer", longest + "p", "600"},
      {"ten million characters", huge, "600"},
      {"ten million characters after a NUL", "/media/" + QByteArray(1, '\0') + huge, "600"},
      {"ten million blanks after a short value", "/media/stick/" + QByteArray(10'000'000, ' '), "600"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeFileBytes(path(), "[TEAMS]\r\nTEAMNAME=\\Lions\\\r\n[LOCO]\r\n" + huge + "=x\r\nLASE=" + c.stored +
                               "\r\n[" + huge + "]\r\nk=v\r\n[S]\r\nk=w\r\n");
    const QString read = ReadIni(path(), "LOCO", "LASE");  // compared whole, printed by its first characters
    EXPECT_TRUE(read == c.read) << read.left(80).toStdString() << " (" << read.size() << " characters)";
    EXPECT_EQ(ReadIni(path(), "TEAMS", "TEAMNAME"), "\\Lions\\");
    EXPECT_EQ(ReadIni(path(), "LOCO", "k"), "600");
    EXPECT_EQ(ReadIni(path(), "S", "k"), "w");
  }
}

TEST_F(Ini, AFolderInPlaceOfTheFileReadsAs600) {
  QDir(root()).mkdir("Teams.ini");
  EXPECT_EQ(ReadIni(path(), "TEAMS", "TEAMNAME"), "600");
  QString reason;
  EXPECT_FALSE(WriteIni("TEAMS", "TEAMNAME", "x", path(), &reason));  // refused, no crash
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_TRUE(QFileInfo(path()).isDir());
}

// --- writing ------------------------------------------------------------------------

TEST_F(Ini, WriteCreatesFileAndSection) {
  ASSERT_FALSE(QFileInfo::exists(path()));
  WriteIni("TEAMS", "TEAMNAME", "\\Lions\\", path());
  EXPECT_EQ(readFileBytes(path()), "[TEAMS]\r\nTEAMNAME=\\Lions\\\r\n");
  EXPECT_EQ(ReadIni(path(), "TEAMS", "TEAMNAME"), "\\Lions\\");

  WriteIni("LOCO", "LASE", "/media/usb/", path());
  EXPECT_EQ(readFileBytes(path()), "[TEAMS]\r\nTEAMNAME=\\Lions\\\r\n\r\n[LOCO]\r\nLASE=/media/usb/\r\n");
  EXPECT_EQ(ReadIni(path(), "LOCO", "LASE"), "/media/usb/");
  EXPECT_EQ(ReadIni(path(), "TEAMS", "TEAMNAME"), "\\Lions\\");
}

// Writing the value a file already holds leaves the file as it is (no new
// file renamed over it); a changed value is written.
TEST_F(Ini, WritingTheSameValueAgainLeavesTheFileAlone) {
  auto inode = [this] {
    struct stat st {};
    return ::stat(QFile::encodeName(path()).constData(), &st) == 0 ? st.st_ino : ino_t(0);
  };
  WriteIni("dELTA", "ddir", "/home/coach/Reports/", path());
  const QByteArray before = readFileBytes(path());
  const ino_t first = inode();
  ASSERT_NE(first, ino_t(0));
  WriteIni("dELTA", "ddir", "/home/coach/Reports/", path());
  EXPECT_EQ(inode(), first);
  EXPECT_EQ(readFileBytes(path()), before);
  WriteIni("dELTA", "ddir", "/media/usb/", path());
  EXPECT_EQ(ReadIni(path(), "dELTA", "ddir"), "/media/usb/");
  EXPECT_NE(inode(), first);
}

TEST_F(Ini, WriteKeepsCommentsOtherSectionsAndOddLines) {
  const QByteArray before =
      "; Brellix settings\r\n"
      "[Other]\r\n"
      "x = 1\r\n"
      "odd line without equals\r\n"
      "\r\n"
      "[TEAMS]\r\n"
      "; the open team\r\n"
      "TeamName = \"\\Old\\\"\r\n"
      "other=2\r\n"
      "\r\n"
      "[Last]\r\n"
      "y=3\r\n";
  writeFileBytes(path(), before);
  WriteIni("teams", "TEAMNAME", "\\Lions\\", path());
  const QByteArray afterReplace =
      "; Brellix settings\r\n"
      "[Other]\r\n"
      "x = 1\r\n"
      "odd line without equals\r\n"
      "\r\n"
      "[TEAMS]\r\n"
      "; the open team\r\n"
      "TeamName=\\Lions\\\r\n"
      "other=2\r\n"
      "\r\n"
      "[Last]\r\n"
      "y=3\r\n";
  EXPECT_EQ(readFileBytes(path()), afterReplace);

  WriteIni("TEAMS", "New", "v", path());
  const QByteArray afterAdd =
      "; Brellix settings\r\n"
      "[Other]\r\n"
      "x = 1\r\n"
      "odd line without equals\r\n"
      "\r\n"
      "[TEAMS]\r\n"
      "; the open team\r\n"
      "TeamName=\\Lions\\\r\n"
      "other=2\r\n"
      "New=v\r\n"
      "\r\n"
      "[Last]\r\n"
      "y=3\r\n";
  EXPECT_EQ(readFileBytes(path()), afterAdd);
  EXPECT_EQ(ReadIni(path(), "Other", "x"), "1");
  EXPECT_EQ(ReadIni(path(), "Last", "y"), "3");
  EXPECT_EQ(ReadIni(path(), "TEAMS", "new"), "v");
}

TEST_F(Ini, WriteKeepsLineFeedOnlyFilesReadable) {
  writeFileBytes(path(), "[S]\na=1\n");
  WriteIni("S", "b", "2", path());
  EXPECT_EQ(ReadIni(path(), "S", "a"), "1");
  EXPECT_EQ(ReadIni(path(), "S", "b"), "2");
}

TEST_F(Ini, EmptyValueStaysAsAKeyAndReadsAs600) {
  WriteIni("TEAMS", "TEAMNAME", "\\Lions\\", path());
  WriteIni("TEAMS", "TEAMNAME", "", path());
  EXPECT_EQ(readFileBytes(path()), "[TEAMS]\r\nTEAMNAME=\r\n");
  EXPECT_EQ(ReadIni(path(), "TEAMS", "TEAMNAME"), "600");
}

TEST_F(Ini, Stored600ReadsLikeAMissingValue) {
  WriteIni("S", "k", "600", path());
  EXPECT_EQ(ReadIni(path(), "S", "k"), ReadIni(path(), "S", "missing"));
}

TEST_F(Ini, LongValueIsWrittenAndReadWhole) {
  // A team's key of a name of 250 characters, as "Teams.ini" holds it.
  const QString value = "\\" + QString(249, 'v') + "w\\";
  WriteIni("S", "k", value, path());
  EXPECT_TRUE(readFileBytes(path()).contains(value.toLatin1()));
  EXPECT_EQ(ReadIni(path(), "S", "k"), value);
}

TEST_F(Ini, ValueCannotAddLinesOrSections) {
  WriteIni("S", "k", "a\r\n[TEAMS]\r\nTEAMNAME=\\Evil\\", path());
  EXPECT_EQ(readFileBytes(path()), "[S]\r\nk=a\r\n");
  EXPECT_EQ(ReadIni(path(), "TEAMS", "TEAMNAME"), "600");
}

TEST_F(Ini, BadNamesWriteNothing) {
  struct Case {
    const char* section;
    const char* key;
  };
  for (const Case c : {Case{"", "k"}, Case{"S", ""}, Case{"S]x", "k"}, Case{"S", "a=b"}, Case{"S\nT", "k"},
                       Case{"S", "k\r\nx"}, Case{"S", ";k"}, Case{"S", "[k"}}) {
    SCOPED_TRACE(testing::Message() << c.section << "/" << c.key);
    WriteIni(c.section, c.key, "v", path());
    EXPECT_FALSE(QFileInfo::exists(path()));
  }
}

TEST_F(Ini, WindowsCodePageIsWritten) {
  WriteIni("S", "k", QString::fromUtf8("Café € Ω"), path());
  EXPECT_EQ(readFileBytes(path()), "[S]\r\nk=Caf\xe9 \x80 ?\r\n");
  EXPECT_EQ(ReadIni(path(), "S", "k"), QString::fromUtf8("Café € ?"));
}

TEST_F(Ini, QuotedValuesAreWrittenAsGivenAndReadStripped) {
  WriteIni("S", "k", "\" padded \"", path());
  EXPECT_EQ(readFileBytes(path()), "[S]\r\nk=\" padded \"\r\n");
  EXPECT_EQ(ReadIni(path(), "S", "k"), " padded ");
}

// A disk that is full or fails at any step of the write (the file cannot be
// made, the bytes do not all fit, the flush or the rename fails): WriteIni
// says so with the system's reason, the file keeps its bytes (a missing one
// stays missing) and no temporary file is left. The same write goes through
// once the disk takes it again.
TEST_F(Ini, AFailedWriteKeepsTheFileAsItWasAndSaysWhy) {
  const QByteArray old = "[TEAMS]\r\nTEAMNAME=\\Lions\\\r\n[LOCO]\r\nLASE=/media/usb/\r\n";
  for (const bool existing : {true, false}) {
    SCOPED_TRACE(existing ? "an existing file" : "no file yet");
    failWriteStep(0);
    QFile::remove(path());
    if (existing) writeFileBytes(path(), old);
    ASSERT_TRUE(WriteIni("TEAMS", "TEAMNAME", "\\Bears\\", path()));
    const int steps = writeStepsTaken();
    ASSERT_EQ(steps, 4);
    for (int n = 1; n <= steps; ++n) {
      SCOPED_TRACE("failing step " + std::to_string(n));
      QFile::remove(path());
      if (existing) writeFileBytes(path(), old);
      failWriteStep(n);
      QString reason;
      EXPECT_FALSE(WriteIni("TEAMS", "TEAMNAME", "\\Bears\\", path(), &reason));
      EXPECT_FALSE(reason.isEmpty());
      if (existing)
        EXPECT_EQ(readFileBytes(path()), old);
      else
        EXPECT_FALSE(QFileInfo::exists(path()));
      EXPECT_EQ(QDir(root()).entryList(QDir::Files | QDir::Hidden), existing ? QStringList{"Teams.ini"} : QStringList());
    }
    failWriteStep(0);
    EXPECT_TRUE(WriteIni("TEAMS", "TEAMNAME", "\\Bears\\", path()));
    EXPECT_EQ(ReadIni(path(), "TEAMS", "TEAMNAME"), "\\Bears\\");
    if (existing) EXPECT_EQ(ReadIni(path(), "LOCO", "LASE"), "/media/usb/");
  }
}

// A value the file holds already needs no write at all, so it is stored even
// on a full disk.
TEST_F(Ini, TheValueTheFileHoldsIsStoredWithoutAWrite) {
  ASSERT_TRUE(WriteIni("LOCO", "LASE", "/media/usb/", path()));
  failWriteStep(1);
  EXPECT_TRUE(WriteIni("LOCO", "LASE", "/media/usb/", path()));
  EXPECT_EQ(writeStepsTaken(), 0);
  failWriteStep(0);
}

TEST_F(Ini, NameWithoutFolderIsInTheSettingsFolder) {
  WriteIni("dELTA", "ddir", "/home/coach/Reports/", "kelvosta.ini");
  EXPECT_TRUE(QFileInfo::exists(settings() + "/kelvosta.ini"));
  EXPECT_FALSE(QFileInfo::exists(root() + "/kelvosta.ini"));
  EXPECT_EQ(ReadIni("kelvosta.ini", "dELTA", "ddir"), "/home/coach/Reports/");
  EXPECT_EQ(ReadIni(settings() + "/kelvosta.ini", "delta", "DDIR"), "/home/coach/Reports/");
  EXPECT_EQ(iniPath("kelvosta.ini"), settings() + "/kelvosta.ini");
}

TEST_F(Ini, BackslashesInAPathAreFolderSeparators) {
  WriteIni("TEAMS", "TEAMNAME", "\\Lions\\", root() + "\\Teams.ini");
  EXPECT_TRUE(QFileInfo::exists(root() + "/Teams.ini"));
  EXPECT_EQ(ReadIni(root() + "/Teams.ini", "TEAMS", "TEAMNAME"), "\\Lions\\");
}
