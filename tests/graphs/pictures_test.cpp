// Graph pictures: the format of a file name, and WMF, BMP, JPG and GIF files
// read back (QImage, giflib, the metafile's own headers and ImageMagick).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gif_lib.h>

#include <algorithm>
#include <climits>

#include "data/filecopy.h"
#include "graphs/pictures.h"
#include "graphs/wmfreader.h"
#include "graphs/wmfwriter.h"

using namespace graphs;
using testing_support::readWmf;

namespace {

ChartModel teamChart() {
  ChartModel m;
  const QStringList names = {"4  Ann  Lee", "12  Bea  May", "5  Cy  Ng", "23  T.J.  Smith"};
  const double values[] = {12, 30, 0, 21};
  for (int i = 0; i < names.size(); ++i) m.points << ChartPoint{values[i], names[i]};
  m.title = "Points";
  m.footer = "Team Total =  63     Team Average = 15.750";
  m.barOrder = BarOrder::ByValue;
  return m;
}

// Share of pixels that are clearly blue (the bars).
double blueShare(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  qint64 blue = 0;
  for (int y = 0; y < rgb.height(); ++y) {
    for (int x = 0; x < rgb.width(); ++x) {
      const QColor c = rgb.pixelColor(x, y);
      blue += c.blue() > c.red() + 60 && c.blue() > c.green() + 40;
    }
  }
  return double(blue) / (double(rgb.width()) * rgb.height());
}

// Mean difference per channel of two images of one size, 0..255.
double meanDifference(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int row = 0; row < x.height(); ++row) {
    for (int col = 0; col < x.width(); ++col) {
      const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  }
  return sum / (3.0 * x.width() * x.height());
}

// A GIF file decoded with giflib; the size and the entries of its colour table
// in *colors and *table where asked for.
QImage readGif(const QString& path, int* colors, QList<QRgb>* table = nullptr) {
  int error = 0;
  GifFileType* gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
  if (!gif) return {};
  QImage image;
  if (DGifSlurp(gif) == GIF_OK && gif->ImageCount == 1) {
    const SavedImage& frame = gif->SavedImages[0];
    const ColorMapObject* map = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
    if (colors) *colors = map ? map->ColorCount : 0;
    if (table && map)
      for (int i = 0; i < map->ColorCount; ++i)
        table->append(qRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue));
    image = QImage(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
    for (int y = 0; y < gif->SHeight; ++y) {
      for (int x = 0; x < gif->SWidth; ++x) {
        const GifColorType c = map->Colors[frame.RasterBits[y * gif->SWidth + x]];
        image.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
      }
    }
  }
  DGifCloseFile(gif, &error);
  return image;
}

class PicturesTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  // `image` made into a GIF file and read back with giflib; a null image,
  // with the test failed, when no GIF was made.
  QImage gifRoundTrip(const QImage& image) {
    QString error;
    const QByteArray bytes = gifBytes(image, &error);
    EXPECT_FALSE(bytes.isEmpty()) << error.toStdString();
    QFile file(path("round.gif"));
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly)) return {};
    file.write(bytes);
    file.close();
    int colors = 0;
    return readGif(path("round.gif"), &colors);
  }
  QTemporaryDir dir_;
};

}  // namespace

TEST(PictureFormat, FromTheExtensionOfTheFileName) {
  struct Case {
    const char* path;
    std::optional<PictureFormat> format;
  };
  const Case cases[] = {
      {"/r/Lions-Points.wmf", PictureFormat::Wmf},
      {"/r/Lions-Points.BMP", PictureFormat::Bmp},
      {"/r/a.b.Jpg", PictureFormat::Jpg},
      {"/r/Points for #3  T.J.  Smith.gif", PictureFormat::Gif},
      {"/r/Points for #3  T.J.  Smith", std::nullopt},  // the dot of "T.J.  Smith" names no format
      {"/r/St Marys-Points", std::nullopt},
      {"/r/folder.jpg/picture", std::nullopt},  // a folder's extension does not count
      {"/r/picture.jp g", std::nullopt},
      {"/r/picture.jpg ", std::nullopt},
      {"/r/picture.", std::nullopt},
      {"/r/picture.png", std::nullopt},
      {"/r/picture.jpeg", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(pictureFormat(c.path), c.format) << c.path;
}

TEST_F(PicturesTest, BmpAndJpgReadBackAsTheChart) {
  const ChartModel m = teamChart();
  const QImage expected = chartImage(m);
  ASSERT_EQ(expected.size(), kPictureSize);
  EXPECT_GT(blueShare(expected), 0.05);
  for (auto [format, name, tolerance] : {std::tuple{PictureFormat::Bmp, "graph.bmp", 0.0},
                                         std::tuple{PictureFormat::Jpg, "graph.JPG", 4.0}}) {
    QString error;
    ASSERT_TRUE(writeChartPicture(m, path(name), format, &error)) << error.toStdString();
    QImage read(path(name));
    ASSERT_FALSE(read.isNull()) << name;
    EXPECT_EQ(read.size(), kPictureSize);
    EXPECT_LE(meanDifference(read, expected), tolerance) << name;
  }
}

TEST_F(PicturesTest, GifReadsBackWithGiflib) {
  const ChartModel m = teamChart();
  QString error;
  ASSERT_TRUE(writeChartPicture(m, path("graph.gif"), PictureFormat::Gif, &error)) << error.toStdString();
  EXPECT_TRUE(QFile(path("graph.gif")).open(QIODevice::ReadOnly));
  int colors = 0;
  const QImage read = readGif(path("graph.gif"), &colors);
  ASSERT_FALSE(read.isNull());
  EXPECT_EQ(read.size(), kPictureSize);
  EXPECT_EQ(colors, 256);
  EXPECT_LE(meanDifference(read, chartImage(m)), 3.0);
}

TEST_F(PicturesTest, GifOfAPictureOfManyColours) {
  QImage image(256, 200, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x, y, (x + y) / 2));
  }
  const QImage read = gifRoundTrip(image);
  ASSERT_EQ(read.size(), image.size());
  EXPECT_LE(meanDifference(read, image), 8.0);
}

// A picture of no more than 256 colours keeps every pixel exactly, in
// whatever format it comes: runs of one colour across the ends of rows,
// single pixels and colours used once.
TEST_F(PicturesTest, GifOfFewColoursKeepsEveryPixel) {
  QImage drawn(97, 31, QImage::Format_RGB32);
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x) {
      const int run = (y * drawn.width() + x) / 20;
      const int k = x % 7 == 3 ? 200 + run % 40 : run;
      drawn.setPixel(x, y, qRgb(k * 37 % 256, k * 11 % 256, 200 - k % 150));
    }
  drawn.setPixel(96, 30, qRgb(1, 2, 3));
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888, QImage::Format_ARGB32}) {
    const QImage read = gifRoundTrip(drawn.convertToFormat(format));
    ASSERT_EQ(read.size(), drawn.size());
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x)
        ASSERT_EQ(read.pixel(x, y), drawn.pixel(x, y)) << "format " << format << " at " << x << "," << y;
  }
}

// Pictures of no more than 256 colours in every shape the compression
// meets: noise of 256 colours that fills giflib's code table again and again,
// and one pixel, one row and one column of it. Each reads back pixel for pixel.
TEST_F(PicturesTest, GifOfAnyShapeReadsBackPixelForPixel) {
  QImage noise(640, 480, QImage::Format_RGB32);
  quint32 seed = 12345;
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x) {
      seed = seed * 1103515245u + 12345u;
      const int k = int((seed >> 16) % 256);
      noise.setPixel(x, y, qRgb(k, 255 - k, k * 7 % 256));
    }
  QImage single(1, 1, QImage::Format_RGB32);
  single.fill(qRgb(10, 20, 30));
  const struct {
    const char* name;
    QImage image;
  } cases[] = {
      {"noise", noise},
      {"one pixel", single},
      {"one row", noise.copy(0, 0, 640, 1)},
      {"one column", noise.copy(0, 0, 1, 480)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage read = gifRoundTrip(c.image);
    ASSERT_EQ(read.size(), c.image.size());
    for (int y = 0; y < read.height(); ++y)
      for (int x = 0; x < read.width(); ++x) ASSERT_EQ(read.pixel(x, y), c.image.pixel(x, y)) << x << "," << y;
  }
}

// A chart of more colours than a GIF holds (the blends of its smoothed
// edges): its colour table is the chart's 256 most used colours, a pixel of
// one of them reads back exactly, and any other pixel as the nearest of them.
TEST_F(PicturesTest, GifOfAChartKeepsItsMostUsedColoursAndTheNearestForTheRest) {
  const QImage chart = chartImage(teamChart());
  QHash<QRgb, qint64> used;
  for (int y = 0; y < chart.height(); ++y)
    for (int x = 0; x < chart.width(); ++x) ++used[chart.pixel(x, y)];
  ASSERT_GT(used.size(), 256);
  QList<QPair<qint64, QRgb>> byUse;
  for (auto it = used.cbegin(); it != used.cend(); ++it) byUse << qMakePair(-it.value(), it.key());
  std::sort(byUse.begin(), byUse.end());
  QSet<QRgb> mostUsed;
  for (int i = 0; i < 256; ++i) mostUsed.insert(byUse[i].second);

  QString error;
  const QByteArray bytes = gifBytes(chart, &error);
  ASSERT_FALSE(bytes.isEmpty()) << error.toStdString();
  QFile file(path("chart.gif"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  file.close();
  QList<QRgb> table;
  const QImage read = readGif(path("chart.gif"), nullptr, &table);
  ASSERT_EQ(read.size(), chart.size());
  EXPECT_EQ(QSet<QRgb>(table.cbegin(), table.cend()), mostUsed);
  const auto distance = [](QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
  };
  for (int y = 0; y < chart.height(); ++y)
    for (int x = 0; x < chart.width(); ++x) {
      const QRgb drawn = chart.pixel(x, y), shown = read.pixel(x, y);
      if (mostUsed.contains(drawn)) {
        ASSERT_EQ(shown, drawn) << x << "," << y;
      } else {
        int nearest = INT_MAX;
        for (const QRgb c : mostUsed) nearest = std::min(nearest, distance(drawn, c));
        ASSERT_EQ(distance(drawn, shown), nearest) << x << "," << y;
      }
    }
}

TEST_F(PicturesTest, GifOfNoPictureIsAnError) {
  QString error;
  EXPECT_TRUE(gifBytes(QImage(), &error).isEmpty());
  EXPECT_FALSE(error.isEmpty());
}

TEST_F(PicturesTest, WmfHasValidHeadersAndDrawsTheChart) {
  const ChartModel m = teamChart();
  QString error;
  ASSERT_TRUE(writeChartPicture(m, path("graph.wmf"), PictureFormat::Wmf, &error)) << error.toStdString();
  QFile file(path("graph.wmf"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const auto wmf = readWmf(file.readAll());
  EXPECT_TRUE(wmf.problems.isEmpty()) << wmf.problems.join("; ").toStdString();
  // 800 x 500 pixels at 15 units a pixel, 1440 units an inch.
  EXPECT_EQ(wmf.bounds, QRect(QPoint(0, 0), QPoint(12000, 7500)));
  EXPECT_EQ(wmf.unitsPerInch, 1440);
  EXPECT_GE(wmf.objects, wmf.maxObjectsAlive);
  // Four bars (one of 0 height), the axes and grid, the texts.
  EXPECT_GE(wmf.count(wmf::Rectangle), 4);
  EXPECT_GE(wmf.count(wmf::LineTo), 5);
  EXPECT_EQ(wmf.count(wmf::StretchDib), 0);
  QStringList texts;
  for (const auto& t : wmf.texts) texts << t.text;
  EXPECT_TRUE(texts.contains("Points"));
  EXPECT_TRUE(texts.contains("Team Total =  63     Team Average = 15.750"));
  EXPECT_TRUE(texts.contains(QString("12  Bea  May").replace(' ', QChar(0xA0))));
  EXPECT_TRUE(texts.contains("30"));
}

// ImageMagick (with its WMF coder, see deps.sh) reads the metafile and shows
// the bars where the chart has them.
TEST_F(PicturesTest, WmfReadsBackWithImageMagick) {
  const QString convert = QStandardPaths::findExecutable("convert");
  ASSERT_FALSE(convert.isEmpty()) << "ImageMagick's convert is missing: run deps.sh";
  const ChartModel m = teamChart();
  QString error;
  ASSERT_TRUE(writeChartPicture(m, path("graph.wmf"), PictureFormat::Wmf, &error)) << error.toStdString();
  QProcess process;
  process.start(convert, {"-density", "96", path("graph.wmf"), path("graph-wmf.png")});
  ASSERT_TRUE(process.waitForFinished(60000));
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  const QImage read(path("graph-wmf.png"));
  ASSERT_FALSE(read.isNull());
  EXPECT_EQ(read.size(), kPictureSize);
  // Same bars: the blue areas match within a few percent of the picture.
  const QImage expected = chartImage(m);
  EXPECT_NEAR(blueShare(read), blueShare(expected), 0.02);
  // The tallest bar (30 points) stands left, the 0-point bar has nothing.
  const QImage rgb = read.convertToFormat(QImage::Format_RGB32);
  int blueColumns = 0;
  for (int x = 0; x < rgb.width(); ++x) {
    const QColor c = rgb.pixelColor(x, rgb.height() / 3);
    blueColumns += c.blue() > c.red() + 60;
  }
  EXPECT_GT(blueColumns, 40);
}

TEST_F(PicturesTest, UnwritableFileGivesTheReasonAndWritesNothing) {
  const ChartModel m = teamChart();
  for (const QString& target : {path("missing/graph.bmp"), path("")}) {
    for (PictureFormat format : {PictureFormat::Wmf, PictureFormat::Bmp, PictureFormat::Jpg, PictureFormat::Gif}) {
      QString error;
      EXPECT_FALSE(writeChartPicture(m, target, format, &error));
      EXPECT_TRUE(error.startsWith("The graph could not be saved as \"" + QDir::toNativeSeparators(target) + "\": "))
          << error.toStdString();
      EXPECT_GT(error.size(), QString("The graph could not be saved as \"\": ").size() + target.size());
    }
  }
  EXPECT_FALSE(QFile::exists(path("missing")));
}

TEST_F(PicturesTest, OverwritesAnExistingPictureWhole) {
  QFile old(path("graph.gif"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write(QByteArray(5'000'000, 'x'));
  old.close();
  QString error;
  ASSERT_TRUE(writeChartPicture(teamChart(), path("graph.gif"), PictureFormat::Gif, &error));
  int colors = 0;
  EXPECT_FALSE(readGif(path("graph.gif"), &colors).isNull());
  EXPECT_LT(QFileInfo(path("graph.gif")).size(), 1'000'000);
}

// Every step of the write failing in turn (create, write, flush to disk,
// rename): the picture there before stays as it was, no temporary file is
// left, and the reason is given.
TEST_F(PicturesTest, EveryFailingWriteStepKeepsTheOldPicture) {
  const QString target = path("graph.jpg");
  auto oldPicture = [&] {
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old picture");
  };
  auto read = [&] {
    QFile f(target);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  oldPicture();
  data::failWriteStep(0);
  ASSERT_TRUE(writeChartPicture(teamChart(), target, PictureFormat::Jpg));
  const int steps = data::writeStepsTaken();
  ASSERT_GE(steps, 3);
  for (int n = 1; n <= steps; ++n) {
    oldPicture();
    data::failWriteStep(n);
    QString error;
    EXPECT_FALSE(writeChartPicture(teamChart(), target, PictureFormat::Jpg, &error)) << "step " << n;
    data::failWriteStep(0);
    EXPECT_TRUE(error.startsWith("The graph could not be saved as")) << error.toStdString();
    EXPECT_EQ(read(), QByteArray("old picture")) << "step " << n;
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"graph.jpg"}) << "step " << n;
  }
}

// The last chart laid out for a picture is drawn again for the same graph at
// the same size; any change to the graph or the size must show.
TEST(ChartPictures, TheSameGraphDrawnAgainIsTheSamePictureAndEveryChangeShows) {
  const ChartModel a = teamChart();
  const QImage first = chartImage(a);
  EXPECT_EQ(chartImage(a), first);

  struct Change {
    const char* what;
    void (*apply)(ChartModel&);
  };
  const Change changes[] = {
      {"a value", [](ChartModel& m) { m.points[1].value = 31; }},
      {"a value taken away", [](ChartModel& m) { m.points[0].value.reset(); }},
      {"a label", [](ChartModel& m) { m.points[2].label = "5  Cy  Ngo"; }},
      {"the title", [](ChartModel& m) { m.title = "Rebounds"; }},
      {"the footer", [](ChartModel& m) { m.footer = "Team Total =  64"; }},
      {"the axis", [](ChartModel& m) { m.axisMax = 50; }},
      {"the order", [](ChartModel& m) { m.barOrder = BarOrder::AsGiven; }},
      {"the kind", [](ChartModel& m) { m.kind = ChartKind::Line; }},
      {"the text size", [](ChartModel& m) { m.scaleValue = 110; }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    ChartModel changed = a;
    c.apply(changed);
    const QImage picture = chartImage(changed);
    EXPECT_NE(picture, first);
    // Drawn again after the first graph and after another size, it is the
    // same picture.
    EXPECT_EQ(chartImage(a), first);
    chartImage(changed, QSize(640, 480));
    EXPECT_EQ(chartImage(changed), picture);
  }
  EXPECT_EQ(chartImage(a), first);
}
