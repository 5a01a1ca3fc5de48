// Opening a team whose roster file "teammem.dah" holds any bytes, as the
// Teams dialog's Apply does (OpenTeamFolder), then saving the roster unchanged
// as the Team Manager's saves do. The other files of the team are made by the
// first open. Checked: the open succeeds; the first 25 records are read and
// the "Player Limit" message, naming the count, is shown exactly when the file
// holds more; the rewrite keeps every byte past the 25 records and, for a file
// of at least 25 records or of whole records, gives back the file byte for
// byte but for the ages the open brought up to date from the birth dates.
#include <cstdint>

#include <QDir>

#include "data/datetext.h"
#include "data/recordcodec.h"
#include "data/recordfile.h"
#include "data/records.h"
#include "fuzzsupport.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "shell/sharedstate.h"
#include "shell/teamopen.h"

namespace {

// Records the messages; answers Ok.
class Messages : public platform::Prompts {
 public:
  platform::Answer ask(const QString& text, platform::Buttons, platform::Icon, const QString& title) override {
    titles << title;
    texts << text;
    return platform::Answer::Ok;
  }
  void beep() override {}
  QString openFile(const platform::FileDialog&) override { return {}; }
  QString saveFile(const platform::FileDialog&) override { return {}; }
  bool choosePrinter(QPrinter&) override { return false; }
  QStringList titles, texts;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const QString root = [] {
    const QString r = fuzzing::scratch() + QStringLiteral("/root");
    QDir().mkpath(r + QStringLiteral("/Team"));
    QDir().mkpath(fuzzing::scratch() + QStringLiteral("/settings"));
    platform::setProgramFolder(r);
    platform::setSettingsFolder(fuzzing::scratch() + QStringLiteral("/settings"));
    platform::setWorkingFolder(fuzzing::scratch());
    return r;
  }();
  const QString folder = root + QStringLiteral("/Team/");
  const QByteArray roster(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString path = fuzzing::putFile(QStringLiteral("teammem.dah"), roster.constData(), roster.size(), folder);

  Messages messages;
  platform::setPrompts(&messages);
  shell::resetShared();
  FUZZ_CHECK(shell::OpenTeamFolder(QStringLiteral("Team"), false));
  platform::setPrompts(nullptr);

  using data::PlayerRecord;
  const shell::SharedState& s = shell::shared();
  const int inFile = data::countRecords<PlayerRecord>(path);
  FUZZ_CHECK(s.PlayerCount == std::min(inFile, PlayerRecord::MaxPlayers));
  FUZZ_CHECK(static_cast<int>(s.PlayerRecs.size()) == s.PlayerCount + 1);
  const bool told = messages.titles.contains(QStringLiteral("Player Limit"));
  FUZZ_CHECK(told == (inFile > PlayerRecord::MaxPlayers));
  if (told) FUZZ_CHECK(messages.texts.join(QString()).contains(QString::number(inFile)));
  const qsizetype kept = static_cast<qsizetype>(PlayerRecord::MaxPlayers) * PlayerRecord::RecordLength;
  FUZZ_CHECK(s.PlayerFileTail == (roster.size() > kept ? roster.mid(kept) : QByteArray()));

  FUZZ_CHECK(data::rewriteTable(path, QLatin1String(data::tempfile::Players), s.PlayerRecs, s.PlayerCount,
                                s.PlayerFileTail));
  QFile f(path);
  FUZZ_CHECK(f.open(QIODevice::ReadOnly));
  const QByteArray written = f.readAll();
  FUZZ_CHECK(written.size() >= roster.size());
  // Opening a team sets the age of every player whose birth date reads as a
  // date to his age today; every other byte is written back as it was read.
  constexpr qsizetype kAgeOffset = 238;
  QByteArray expected = roster;
  for (int i = 1; i <= s.PlayerCount; ++i) {
    const QDate born = data::parseDateText(s.PlayerRecs[i].BirthDate.text());
    const qsizetype at = static_cast<qsizetype>(i - 1) * PlayerRecord::RecordLength + kAgeOffset;
    if (born.isValid() && at + 2 <= expected.size())
      expected.replace(at, 2, data::encodeRecord(s.PlayerRecs[i]).mid(kAgeOffset, 2));
  }
  if (roster.size() >= kept || roster.size() % PlayerRecord::RecordLength == 0) FUZZ_CHECK(written == expected);
  FUZZ_CHECK(written.endsWith(s.PlayerFileTail));
  return 0;
}
