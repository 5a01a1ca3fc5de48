#pragma once
// A label that keeps QLabel's size hints for the last few settings asked
// about. QLabel lays its text out three times for its least size, each time a
// window made afresh asks, though labels of the same text and settings always
// measure the same: a window opened again, or another label of the same
// settings, finds the answers kept. The answers are QLabel's own.
#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QSize>
#include <QString>

namespace platform {

class KeptLabel : public QLabel {
 public:
  explicit KeptLabel(QWidget* parent = nullptr) : QLabel(parent) {}
  KeptLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  // What QLabel's sizes depend on besides the largest size (and, for a
  // word-wrapped label, the width offered).
  struct Settings {
    QString text;
    QFont font;
    int dpi = 0;
    int alignment = 0;
    int format = 0;
    int interaction = 0;
    bool wrap = false;
    int margin = 0;
    int indent = 0;
    int frame = 0;
    QMargins contents;
    QSize least;
    bool buddy = false;
    bool operator==(const Settings&) const = default;
  };
  Settings current() const;
  // Only a text left to right is kept; a picture, no text or another
  // direction asks QLabel every time.
  bool keepsSizes() const;

 private:
  // The preferred and least sizes; they depend on the largest size too.
  struct Hints {
    Settings settings;
    QSize most;
    QSize preferred, least;
  };
  const Hints& hints() const;
};

}  // namespace platform
