// A fitted label paints the same pixels as a label that fits its caption and
// draws it with QPainter::drawText, for short, shrunk and cut captions, in
// every alignment the Stats Manager uses, after its caption changes and after
// it is resized; a cut caption has the whole caption as its tool tip.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QWidget>

#include "platform/look.h"
#include "stats/fitlabel.h"

namespace {

// The caption fitted and drawn again at every paint.
class DrawnLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect room = contentsRect().adjusted(1, 0, -1, 0);
    QFont f = font();
    QString shown = text();
    while (QFontMetrics(f).horizontalAdvance(shown) > room.width() && f.pointSizeF() > 6.5)
      f.setPointSizeF(f.pointSizeF() - 0.25);
    const QFontMetrics fm(f);
    if (fm.horizontalAdvance(shown) > room.width()) shown = fm.elidedText(shown, Qt::ElideRight, room.width());
    p.setFont(f);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(room, static_cast<int>(alignment()), shown);
    setToolTip(shown == text() ? QString() : text());
  }
};

struct Case {
  const char* caption;
  const char* changedTo;  // the caption after the change
  int width;
  int height;
  int align;
  bool bold;
};

class FitLabelLook : public testing::TestWithParam<Case> {};

void setUp(QLabel* l, const Case& c, QWidget* parent, int y) {
  l->setParent(parent);
  l->setTextFormat(Qt::PlainText);
  l->setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 8.25, c.bold));
  l->setAlignment(Qt::Alignment(c.align));
  platform::setBackgroundColour(l, platform::designColour(0x00C00000));
  platform::setTextColour(l, Qt::white);
  l->setAutoFillBackground(true);
  l->setGeometry(2, y, c.width, c.height);
  l->setText(QString::fromUtf8(c.caption));
}

void expectSamePixels(QLabel& expected, QLabel& label, const char* when) {
  const QImage a = expected.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage b = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(a.size(), b.size()) << when;
  EXPECT_TRUE(a == b) << when;
  // A cut caption has its whole text as its tool tip.
  EXPECT_EQ(label.toolTip(), expected.toolTip()) << when;
}

TEST_P(FitLabelLook, PaintsAsDrawTextAfterCaptionChangeAndResize) {
  const Case& c = GetParam();
  QWidget window;
  window.resize(260, 100);
  DrawnLabel expected;
  stats::FitLabel label;
  setUp(&expected, c, &window, 2);
  setUp(&label, c, &window, 50);
  window.show();
  expectSamePixels(expected, label, "first paint");
  expectSamePixels(expected, label, "painted again");

  for (QLabel* l : {static_cast<QLabel*>(&expected), static_cast<QLabel*>(&label)})
    l->setText(QString::fromUtf8(c.changedTo));
  expectSamePixels(expected, label, "caption changed");

  for (QLabel* l : {static_cast<QLabel*>(&expected), static_cast<QLabel*>(&label)})
    l->resize(c.width + 23, c.height + 5);
  expectSamePixels(expected, label, "resized");
}

constexpr int kCentre = Qt::AlignCenter;
constexpr int kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr int kTopLeft = Qt::AlignLeft | Qt::AlignTop;

INSTANTIATE_TEST_SUITE_P(
    Captions, FitLabelLook,
    testing::Values(Case{"Pts", "FG%", 28, 15, kCentre, true},          //
                    Case{"3m", "Min", 28, 15, kRight, true},            //
                    Case{"TOTALS", "A.Johnson", 120, 15, kLeft, true},  // fits
                    Case{"Christopher Montgomery-Smith", "Bo", 90, 15, kLeft, false},  // shrunk, then short
                    Case{"Alexander Bartholomew Fitzgerald Jr.", "Émile Zoë Ñúñez", 60, 15, kLeft, false},  // cut
                    Case{"Reb ", " Off", 28, 15, kCentre, true},       // spaces at the ends
                    Case{"Ast", "Stl", 28, 8, kCentre, true},          // lower than the font: clipped
                    Case{"Home", "Visitors", 70, 20, kTopLeft, false},  //
                    Case{"OffReb%", "DefReb%", 20, 15, kRight, true}),  // cut in the right alignment
    [](const testing::TestParamInfo<Case>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
